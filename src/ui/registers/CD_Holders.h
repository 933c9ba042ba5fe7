#pragma once

#include "registers/CHolderRegister.h"
#include "ui/CRegisterDialog.h"

#include <functional>
#include <optional>
#include <vector>

class CHexEdit;
class CSortListCtrl;
class QDateEdit;
class QPushButton;
class QTimeEdit;

// The category or the unit register (HolderKind says which): the holders in the left list and
// the media of the selected one, each valid from a date and time, in the right list. Every
// change is made at once in the dialog's own transaction and read back.
class CD_Holders : public CRegisterDialog {
    Q_OBJECT
public:
    // The touched medium's ID, empty when the reading was cancelled.
    using ReadMedium = std::function<QString()>;

    // The plural term is the caption, the singular one names a holder in the entry dialog.
    CD_Holders(const HolderKind& kind, const DatabasePtr& database, CHolderRegister::LogSink log,
               const QString& plural, const QString& singular, ReadMedium readMedium,
               QWidget* parent = nullptr);

protected:
    void Commit() override { m_register.Commit(); }
    void Rollback() override { m_register.Rollback(); }

private:
    void OnAdd();
    void OnEdit();
    void OnRemove();
    void OnAddMediaID();
    void OnRemoveMediaID();
    void OnReadMediaID();
    QLayout* MakeHolderPanel();
    QLayout* MakeMediaPanel();
    // Both media columns show their whole texts.
    void FitMediaColumns();
    std::optional<Holder> SelectedHolder() const;
    // Adds the entered holder, or changes the old one into it. Until the user gives up, each
    // refusal is shown and the entry offered again as it was typed.
    void Change(const QString& title, const Holder& start, const std::optional<Holder>& old);
    // The holders read again, and the one with that ID selected when it is listed.
    void Reload(const QString& selectId = {});
    void FillHolders(const QString& selectId);
    void FillMedia();

    CHolderRegister m_register;
    QString m_singular;
    ReadMedium m_readMedium;
    std::vector<HolderMedium> m_media; // as listed, by the row's index in the list's data

    CSortListCtrl* m_holders = nullptr;
    CSortListCtrl* m_mediaList = nullptr;
    CHexEdit* m_mediaId = nullptr;
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_time = nullptr;
    QPushButton* m_addMedium = nullptr;
};
