#include "registers/CHolderRegister.h"

#include "common/TextConversion.h"
#include "platform/db/CDbException.h"
#include "platform/db/GetFieldString.h"

// m_transaction has to be initialised before the statements, which are prepared on it; after one
// failure the remaining pointers stay empty. The kind is kept by reference and must outlive the
// register.
CHolderRegister::CHolderRegister(const HolderKind& kind, const DatabasePtr& database, LogSink log)
    : m_kind(kind), m_log(std::move(log)), m_transaction(database),
      m_selectHolders(m_transaction.Prepare(kind.selectHolders)),
      m_selectMedia(m_transaction.Prepare(kind.selectMedia)),
      m_addHolder(m_transaction.Prepare(kind.addHolder)),
      m_updateHolder(m_transaction.Prepare(kind.updateHolder)),
      m_deleteHolder(m_transaction.Prepare(kind.deleteHolder)),
      m_addMedium(m_transaction.Prepare(kind.addMedium)),
      m_deleteMedium(m_transaction.Prepare(kind.deleteMedium)) {}

void CHolderRegister::Log(const QString& line) const {
    // Calling an empty std::function would throw, so a register without a sink logs nothing.
    if (m_log)
        m_log(line);
}

void CHolderRegister::LogOpened() {
    Log(QString::fromLatin1(m_kind.registerWord));
}

const std::vector<Holder>& CHolderRegister::ReadHolders() {
    // Callers get a reference to this same vector, so a new read also changes what an earlier
    // caller still holds.
    m_holders.clear();
    m_selectHolders->Execute();
    while (m_selectHolders->Fetch())
        m_holders.push_back({GetFieldString(m_selectHolders, m_kind.idColumn),
                             GetFieldString(m_selectHolders, m_kind.nameColumn)});
    return m_holders;
}

std::vector<HolderMedium> CHolderRegister::ReadMedia(const QString& holderId) {
    std::vector<HolderMedium> media;
    m_selectMedia->Set(1, ToUtf8(holderId));
    m_selectMedia->Execute();
    while (m_selectMedia->Fetch()) {
        HolderMedium medium;
        // Both kinds' selects name these two columns alike, so they are not part of HolderKind.
        m_selectMedia->Get("DT_FROM", medium.validFrom);
        medium.mediaId = GetFieldString(m_selectMedia, "BUTTON_ID");
        media.push_back(medium);
    }
    return media;
}

bool CHolderRegister::Listed(const QString& id) const {
    for (const Holder& holder : m_holders)
        if (SameHolderId(holder.id, id, Qt::CaseInsensitive))
            return true;
    return false;
}

CHolderRegister::Refusal CHolderRegister::CheckNew(const Holder& entered) const {
    if (entered.id.isEmpty() || entered.name.isEmpty())
        return Refusal::Incomplete;
    return Listed(entered.id) ? Refusal::IdExists : Refusal::None;
}

CHolderRegister::Refusal CHolderRegister::CheckEdit(const Holder& old,
                                                    const Holder& entered) const {
    if (entered.id.isEmpty() || entered.name.isEmpty())
        return Refusal::Incomplete;
    return !SameHolderId(entered.id, old.id, Qt::CaseSensitive) && Listed(entered.id)
               ? Refusal::IdExists
               : Refusal::None;
}

bool CHolderRegister::ChangesOneRow(CStatement& statement) {
    statement.Execute();
    return statement.AffectedRows() == 1;
}

bool CHolderRegister::RunsUnlessKeyTaken(CStatement& statement) {
    try {
        statement.Execute();
        return true;
    } catch (const CDbException& error) {
        if (error.GetCause() != CDbException::Cause::DuplicateKey)
            throw;
        return false;
    }
}

CHolderRegister::Refusal CHolderRegister::Add(const Holder& holder) {
    m_addHolder->Set(1, ToUtf8(holder.id));
    m_addHolder->Set(2, ToUtf8(holder.name));
    if (!RunsUnlessKeyTaken(*m_addHolder))
        return Refusal::IdExists;
    Log(QStringLiteral("%1 ADD ID=%2 NAME=%3")
            .arg(QLatin1String(m_kind.holderWord), holder.id, holder.name));
    return Refusal::None;
}

CHolderRegister::Refusal CHolderRegister::Edit(const Holder& old, const Holder& entered) {
    m_updateHolder->Set(1, ToUtf8(entered.id));
    m_updateHolder->Set(2, ToUtf8(entered.name));
    m_updateHolder->Set(3, ToUtf8(old.id));
    if (!RunsUnlessKeyTaken(*m_updateHolder))
        return Refusal::IdExists;
    if (m_updateHolder->AffectedRows() != 1)
        return Refusal::Gone;
    Log(QStringLiteral("%1 EDIT (%2, %3) => (%4, %5)")
            .arg(QLatin1String(m_kind.holderWord), old.id, old.name, entered.id, entered.name));
    return Refusal::None;
}

bool CHolderRegister::Remove(const Holder& holder) {
    m_deleteHolder->Set(1, ToUtf8(holder.id));
    if (!ChangesOneRow(*m_deleteHolder))
        return false;
    Log(QStringLiteral("%1 REMOVE ID=%2 NAME=%3")
            .arg(QLatin1String(m_kind.holderWord), holder.id, holder.name));
    return true;
}

bool CHolderRegister::AddMedium(const Holder& holder, const QString& mediaId,
                                const CTimestamp& validFrom) {
    m_addMedium->Set(1, ToUtf8(holder.id));
    m_addMedium->Set(2, ToUtf8(mediaId));
    m_addMedium->Set(3, validFrom);
    m_addMedium->Execute();
    std::int32_t result = 0;
    // The procedure answers through an output column: 0 means the medium was added, anything else
    // returns false without a log line.
    m_addMedium->Get("result", result);
    if (result != 0)
        return false;
    Log(QStringLiteral("%1 IBUTTON ADD ID=%2 NAME=%3 MEDIAID=%4 DATETIME=%5")
            .arg(QLatin1String(m_kind.holderWord), holder.id, holder.name, mediaId,
                 HolderMedium{validFrom, mediaId}.ValidFromText()));
    return true;
}

bool CHolderRegister::RemoveMedium(const Holder& holder, const HolderMedium& medium) {
    m_deleteMedium->Set(1, ToUtf8(holder.id));
    // Valid-from comes before the media ID here, the reverse of m_addMedium, because the markers
    // in the delete stand in that order.
    m_deleteMedium->Set(2, medium.validFrom);
    m_deleteMedium->Set(3, ToUtf8(medium.mediaId));
    if (!ChangesOneRow(*m_deleteMedium))
        return false;
    Log(QStringLiteral("%1 IBUTTON REMOVE ID=%2 NAME=%3 MEDIAID=%4 DATETIME=%5")
            .arg(QLatin1String(m_kind.holderWord), holder.id, holder.name, medium.mediaId,
                 medium.ValidFromText()));
    return true;
}

void CHolderRegister::Commit() {
    m_transaction.Commit();
    Log(QStringLiteral("%1 OK").arg(QLatin1String(m_kind.registerWord)));
}

void CHolderRegister::Rollback() {
    m_transaction.Rollback();
    Log(QStringLiteral("%1 CANCEL").arg(QLatin1String(m_kind.registerWord)));
}
