/*
 * Checks how the program finds language libraries, puts the texts of the stored one in use and
 * lets the user choose another. The fixture copies built libraries into a temporary program
 * folder; a test stores a language, calls Load, and then reads texts through LoadString, MenuText
 * or Qt's translate. A choice made with SetLanguage or in the dialog changes the setting for the
 * next start, while the active language stays as loaded. Settings and the texts in use are shared
 * by the whole process, so they are reset after each fixture test. The last two tests open the
 * shipped Serbian library directly and compare its table with the built-in one.
 */
#include "core/CLangManager.h"
#include "core/CToolkitTexts.h"
#include "ui/CLangDialog.h"

#include "TextKeys.h"
#include "core/Settings.h"
#include "resources/Texts.h"
#include "support/env/TestEnvironment.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/TestApplication.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <set>
#include <vector>

namespace {

const char* const NameExport = BRISEL_LANGUAGE_NAME_EXPORT;

class LangManagerTest : public ::testing::Test {
protected:
    // The tests build widgets after this local object is gone, so they rely on the application
    // lasting beyond it.
    void SetUp() override { TestApplication app; }
    // Runs before the members are destroyed, so the test environment still exists while the
    // settings are released. Without the two resets the next test would start with this one's
    // settings object and language texts.
    void TearDown() override {
        Settings::ReleaseInstance();
        SetLanguageTexts(nullptr);
    }

    // Copies a built library into the program folder under the given name.
    void Install(const char* builtPath, const QString& name) {
        // QFile::copy doesn't overwrite, so installing the same name twice in one test fails here.
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(builtPath), env.programFile(name)));
    }
    void InstallAll() {
        Install(FIXTURE_LOWER, "lower.so");
        Install(FIXTURE_ENGLISH, "english.so");
        Install(FIXTURE_NO_NAME, "noname.so");
        Install(SRPSKI_LIBRARY, "Srpski.so");
        // The file is closed when this local goes out of scope, so its content is on disk before a
        // test calls Load.
        QFile garbage(env.programFile("garbage.so"));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a library");
    }
    // Releasing the instance makes the manager under test start from the stored setting instead of
    // sharing the object used here.
    void StoreLanguage(const QString& name) {
        Settings::Instance().SetString("Language", name);
        Settings::ReleaseInstance();
    }

    TestEnvironment env;
    MessageBoxRecorder recorder;
    // Bound to a member of recorder, so it has to be declared after it.
    std::vector<MessageBoxRecorder::Message>& messages = recorder.messages;
};

// Keeps the order in which the container is walked, which the tests compare as well. By character
// code E (69) comes before S (83) and d (100), so "deutsch" is last.
std::vector<QString> Names(const CLangManager::Languages& languages) {
    std::vector<QString> names;
    for (const auto& language : languages) {
        names.push_back(language.first);
    }
    return names;
}

TEST_F(LangManagerTest, ListsEveryNamedLibraryInCaseSensitiveOrderAndSkipsTheRest) {
    InstallAll();
    CLangManager manager;
    manager.Load(env.programFolder(), NameExport);

    // Upper case sorts before lower case; the libraries without a name and the garbage
    // file are left out; a library calling itself "English" does not replace the built-in.
    EXPECT_EQ(Names(manager.GetLanguages()),
              (std::vector<QString>{"English", "Srpski", "deutsch"}));
    // The built-in language has no library file. Had english.so taken over the entry, its file
    // name would stand here.
    EXPECT_EQ(manager.GetLanguages().at("English"), "");
    EXPECT_EQ(manager.GetLanguages().at("Srpski"), "Srpski.so");
    EXPECT_EQ(manager.GetLanguages().at("deutsch"), "lower.so");
    EXPECT_EQ(manager.GetLanguage(), "English");
    EXPECT_EQ(manager.GetActiveLanguage(), "English");
}

TEST_F(LangManagerTest, TheStoredLanguageGivesTheTextsOfItsLibraryUntilSave) {
    InstallAll();
    StoreLanguage("deutsch");
    CLangManager manager;
    manager.Load(env.programFolder(), NameExport);

    EXPECT_EQ(manager.GetActiveLanguage(), "deutsch");
    // The fixture's table holds string 32779 and menu item 128/32864 and nothing else. Those two
    // come from the library, while 32806 falls back to the built-in text: the fallback works entry
    // by entry.
    EXPECT_EQ(LoadString(32779), "Fehler");
    EXPECT_EQ(MenuText(128, 32864), "deutsch...");
    EXPECT_EQ(LoadString(32806), "Write error"); // not in the library

    manager.SetLanguage("Srpski");
    EXPECT_EQ(manager.GetActiveLanguage(), "deutsch"); // takes effect at the next start
    EXPECT_EQ(LoadString(32779), "Fehler");

    // An end at exit() keeps the choice and leaves the texts in use.
    manager.KeepChoice();
    EXPECT_EQ(Settings::Instance().GetString("Language", "English"), "Srpski");
    EXPECT_EQ(LoadString(32779), "Fehler");

    manager.Save();
    // Unlike KeepChoice, Save also takes the library's texts out of use, so "Fehler" becomes the
    // built-in "Error".
    EXPECT_EQ(LoadString(32779), "Error");
    EXPECT_EQ(Settings::Instance().GetString("Language", "English"), "Srpski");
}

// Qt's own texts come from the translation beside the library, until Save; a library without
// one, and English, leave Qt's English.
TEST_F(LangManagerTest, QtsOwnTextsComeFromTheTranslationBesideTheLibrary) {
    InstallAll();
    // The translation is found by sharing the library's base name: Srpski.qm beside Srpski.so. The
    // temporary UTF-8 bytes live until the call ends, long enough for the copy.
    Install(CToolkitTexts::FileFor(SRPSKI_LIBRARY).toUtf8().constData(), "Srpski.qm");
    // Asks Qt anew at each call, so the answer shows which translation is installed at that
    // moment.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const struct {
        QString language;
        QString cancel;
    } cases[] = {
        {"Srpski", QString::fromUtf8("Otkaži")},
        {"deutsch", "Cancel"},
        {"English", "Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        StoreLanguage(c.language);
        CLangManager manager;
        manager.Load(env.programFolder(), NameExport);
        EXPECT_EQ(cancel(), c.cancel);
        manager.Save();
        // Also guards the next pass: a translation left installed by Srpski would show up under
        // deutsch.
        EXPECT_EQ(cancel(), "Cancel");
    }
}

TEST_F(LangManagerTest, StoredEnglishLoadsNoLibraryEvenWhenOneCallsItselfEnglish) {
    Install(FIXTURE_ENGLISH, "english.so");
    StoreLanguage("English");
    CLangManager manager;
    manager.Load(env.programFolder(), NameExport);
    EXPECT_EQ(LoadString(32779), "Error");
    // The library's name collides with the built-in entry, so there is still one "English".
    EXPECT_EQ(Names(manager.GetLanguages()), (std::vector<QString>{"English"}));
}

TEST_F(LangManagerTest, AMissingLibraryLeavesTheBuiltInTextsAndTheNameStillCounts) {
    Install(FIXTURE_LOWER, "lower.so");
    StoreLanguage("Srpski");
    CLangManager manager;
    manager.Load(env.programFolder(), NameExport);

    // The stored name is kept although nothing could be loaded for it, so a later save doesn't
    // replace the user's choice with English.
    EXPECT_EQ(manager.GetLanguage(), "Srpski");
    EXPECT_EQ(manager.GetActiveLanguage(), "Srpski");
    EXPECT_EQ(LoadString(32779), "Error");
    // The list holds what was found in the folder plus the built-in entry; the stored name isn't
    // added to it.
    EXPECT_EQ(Names(manager.GetLanguages()), (std::vector<QString>{"English", "deutsch"}));
}

TEST_F(LangManagerTest, AnEmptyOrMissingFolderListsOnlyEnglish) {
    for (const QString& folder : {env.programFolder(), env.root() + "/nowhere/"}) {
        CLangManager manager;
        manager.Load(folder, NameExport);
        EXPECT_EQ(Names(manager.GetLanguages()), (std::vector<QString>{"English"}));
        EXPECT_EQ(manager.GetActiveLanguage(), "English");
    }
}

TEST_F(LangManagerTest, TheDestructorSavesTheChoiceOnlyAfterLoad) {
    {
        // The inner scope ends the manager, so its destructor has run before the setting is read.
        CLangManager manager;
        manager.SetLanguage("deutsch");
    }
    // "none" is the default handed to GetString: getting it back means that nothing was stored.
    EXPECT_EQ(Settings::Instance().GetString("Language", "none"), "none");
    Settings::ReleaseInstance();
    {
        CLangManager manager;
        manager.Load(env.programFolder(), NameExport);
        manager.SetLanguage("deutsch");
    }
    EXPECT_EQ(Settings::Instance().GetString("Language", "none"), "deutsch");
}

// Runs the Language command, answering the dialog with the given action once it is shown.
void RunLanguageCommand(CLangManager& manager, const std::function<void(CLangDialog&)>& answer) {
    RunWithDialogs([&manager] { CLangDialog::ChooseLanguage(manager, nullptr); },
                   {[answer](QWidget* modal) {
                       auto* dialog = qobject_cast<CLangDialog*>(modal);
                       ASSERT_NE(dialog, nullptr);
                       answer(*dialog);
                   }});
}

// A failed assertion leaves only Pick, so the function made by Answer still presses its button and
// the dialog closes.
void Pick(CLangDialog& dialog, const QString& name) {
    auto* list = dialog.findChild<QListWidget*>("languages");
    const auto items = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    list->setCurrentItem(items.front());
}

std::function<void(CLangDialog&)> Answer(const QString& choice,
                                         QDialogButtonBox::ButtonRole press) {
    // Captured by value, since the returned function runs after Answer has ended.
    return [choice, press](CLangDialog& dialog) {
        Pick(dialog, choice);
        PressButton(dialog, press);
    };
}

TEST_F(LangManagerTest, DialogListsTheLanguagesAndSelectsTheCurrentOneIgnoringCase) {
    InstallAll();
    CLangManager manager;
    manager.Load(env.programFolder(), NameExport);
    // Not a whole name: "DEUT" still finds "deutsch", so the entry is matched by its beginning,
    // ignoring case.
    manager.SetLanguage("DEUT");
    CLangDialog dialog(manager);

    EXPECT_EQ(dialog.windowTitle(), "Language selection");
    auto* list = dialog.findChild<QListWidget*>("languages");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "English");
    EXPECT_EQ(list->item(1)->text(), "Srpski");
    EXPECT_EQ(list->item(2)->text(), "deutsch");
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), "deutsch");
}

TEST_F(LangManagerTest, OnlyChoosingAnotherLanguageStoresItWithARestartNotice) {
    InstallAll();
    // The order matters. The manager of each pass saves its choice when destroyed, so with Srpski
    // first the second pass would load it and the active language would no longer be English.
    for (const bool another : {false, true}) {
        const QString choice = another ? "Srpski" : "English";
        messages.clear();
        CLangManager manager;
        manager.Load(env.programFolder(), NameExport);

        RunLanguageCommand(manager, Answer(choice, QDialogButtonBox::AcceptRole));
        EXPECT_EQ(manager.GetLanguage(), choice);
        EXPECT_EQ(manager.GetActiveLanguage(), "English");
        if (another) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, LoadString(222));
            EXPECT_EQ(messages[0].icon, QMessageBox::Information);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        EXPECT_EQ(LoadString(32779), "Error"); // the running program keeps its texts
    }
}

TEST_F(LangManagerTest, CancelAndAnUnselectedListKeepTheChoice) {
    StoreLanguage("Klingon"); // its library is gone: no entry of the list is selected
    CLangManager manager;
    manager.Load(env.programFolder(), NameExport);

    // English is selected and then rejected, so the selection alone must not reach the manager.
    RunLanguageCommand(manager, Answer("English", QDialogButtonBox::RejectRole));
    EXPECT_EQ(manager.GetLanguage(), "Klingon");

    RunLanguageCommand(manager, [](CLangDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QListWidget*>("languages")->currentItem(), nullptr);
        // Pressing OK with nothing selected closes the dialog without a change and without a
        // restart notice.
        PressButton(dialog, QDialogButtonBox::AcceptRole);
    });
    EXPECT_EQ(manager.GetLanguage(), "Klingon");
    EXPECT_TRUE(messages.empty());
}

// The shipped Serbian library, open while the object lives.
struct SrpskiLibrary {
    // RTLD_NOW makes an unresolved symbol fail here and not at a later call; RTLD_LOCAL keeps the
    // exports, which have the same names in every language library, out of the global lookup. A
    // constructor can't use a fatal assertion, so the handle may stay null.
    SrpskiLibrary() : handle(dlopen(SRPSKI_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {
        EXPECT_NE(handle, nullptr) << dlerror();
    }
    ~SrpskiLibrary() {
        if (handle)
            dlclose(handle);
    }
    // A copy would close the same handle a second time.
    SrpskiLibrary(const SrpskiLibrary&) = delete;
    SrpskiLibrary& operator=(const SrpskiLibrary&) = delete;

    // Null when the library didn't open or lacks the export. The function and the table it returns
    // lie inside the library, so they may be used only while this object lives.
    BriselTextTableFunction Table() const {
        return handle ? reinterpret_cast<BriselTextTableFunction>(
                            dlsym(handle, BRISEL_TEXT_TABLE_EXPORT))
                      : nullptr;
    }

    void* handle;
};

// The shipped Serbian library: it names itself, and every text it has is one the program
// asks for, so no translation sits under a wrong id.
TEST(SrpskiLibrary, TranslatesTheStringTableAndTheMainMenuUnderTheProgramsIds) {
    const SrpskiLibrary library;
    const auto name =
        reinterpret_cast<BriselLanguageNameFunction>(dlsym(library.handle, NameExport));
    const auto table = library.Table();
    ASSERT_NE(name, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_STREQ(name(), "Srpski");

    // Compared in both directions: each Serbian key must exist in the built-in table, but only
    // strings and the menu of resource 128 must be translated. A key of another kind may be absent
    // from the Serbian table.
    const std::set<TextKey> english = KeysOf(BuiltInTexts());
    const std::set<TextKey> serbian = KeysOf(table());
    for (const TextKey& key : serbian) {
        EXPECT_TRUE(english.count(key)) << std::get<0>(key) << "/" << std::get<1>(key) << "/"
                                        << std::get<2>(key) << " is not a program text";
    }
    for (const TextKey& key : english) {
        const auto [kind, resource, item] = key;
        const bool required =
            kind == BriselStringText ||
            ((kind == BriselMenuText || kind == BriselPopupText) && resource == 128);
        if (required) {
            EXPECT_TRUE(serbian.count(key))
                << kind << "/" << resource << "/" << item << " is not translated";
        }
    }
}

// The text and the database columns pages ask for the same fields: in every language they
// name them alike, the units pages as the categories pages.
TEST(SrpskiLibrary, TheColumnsPagesNameTheSameFieldsAlike) {
    const SrpskiLibrary library;
    const auto table = library.Table();
    ASSERT_NE(table, nullptr);
    struct Field {
        const char* name;
        unsigned text;     // control on the text pages 153 and 203
        unsigned database; // control on the categories database page 157
        unsigned units;    // control on the units database page 207
        // Tells apart two texts asked for under one number: "type" and "iButton" both use 1057,
        // the first through BRISEL_LABEL and the second directly.
        bool label;
    };
    const Field fields[] = {
        {"ID", 1058, 1080, 1080, true},         {"name", 1088, 1076, 1077, true},
        {"media ID", 1054, 1075, 1075, true},   {"type", 1057, 1078, 1078, true},
        {"iButton", 1057, 1078, 1078, false},   {"RF card", 1049, 1049, 1049, false},
        {"valid from", 1074, 1074, 1074, true},
    };
    // Null selects the built-in texts. The cast gives both list elements the same type, which the
    // loop needs to deduce it.
    for (const BriselText* language : {static_cast<const BriselText*>(nullptr), table()}) {
        SetLanguageTexts(language);
        const char* languageName = language ? "Serbian" : "English";
        for (const Field& field : fields) {
            const auto text = [&field](unsigned dialog, unsigned control) {
                return DialogText(dialog, field.label ? BRISEL_LABEL(control) : control)
                    .toStdString();
            };
            // Page 153 is the reference for the other three. It must not be empty, or four missing
            // texts would count as alike. For "media ID" control 1054 is read on 153 and 203, and
            // 1075 on 157 and 207.
            const std::string shown = text(153, field.text);
            EXPECT_FALSE(shown.empty()) << languageName << " " << field.name;
            EXPECT_EQ(text(203, field.text), shown) << languageName << " " << field.name;
            EXPECT_EQ(text(157, field.database), shown) << languageName << " " << field.name;
            EXPECT_EQ(text(207, field.units), shown) << languageName << " " << field.name;
        }
    }
    // This test has no fixture to reset the texts, and the table in use goes away when library is
    // closed at the end of the scope.
    SetLanguageTexts(nullptr);
}

} // namespace
