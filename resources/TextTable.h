#ifndef BRISEL_RESOURCES_TEXTTABLE_H
#define BRISEL_RESOURCES_TEXTTABLE_H

/*
 * The form in which a language library hands its texts to Brisel; the built-in
 * English texts use it too. Plain C, so a library can be written in any language.
 *
 * A language library exports two functions:
 *   const char* GetLanguageNameForBrisel(void);           UTF-8 display name
 *   const struct BriselText* GetTextTableForBrisel(void); ends with an entry whose text is NULL
 */

enum BriselTextKind {
    BriselStringText = 1, /* resource: string id, item: 0 */
    BriselDialogText = 2, /* resource: dialog id, item: control id (0: caption) */
    BriselMenuText = 3,   /* resource: menu id, item: command id */
    BriselPopupText = 4   /* resource: menu id, item: popup key (see BRISEL_POPUP_KEY) */
};

struct BriselText {
    unsigned kind;
    unsigned resource;
    unsigned item;
    const char* text; /* UTF-8 */
};

typedef const struct BriselText* (*BriselTextTableFunction)(void);
typedef const char* (*BriselLanguageNameFunction)(void);

#define BRISEL_LANGUAGE_NAME_EXPORT "GetLanguageNameForBrisel"
#define BRISEL_TEXT_TABLE_EXPORT "GetTextTableForBrisel"

/* A popup is keyed by its place: top-level position, and position inside it for a
 * popup nested one level down (positions from 0). */
#define BRISEL_POPUP_KEY(top, nested) ((top)*100u + (nested) + 1u)
#define BRISEL_TOP_POPUP_KEY(top) ((top)*100u)

/* A label without a control id of its own, keyed by the control it names. */
#define BRISEL_LABEL(control) (0x10000u + (control))

#endif
