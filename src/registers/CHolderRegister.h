#pragma once

#include "platform/db/CStatement.h"
#include "registers/CRegisterTransaction.h"
#include "registers/Holder.h"
#include "registers/HolderKind.h"

#include <QString>

#include <functional>
#include <vector>

// The category or unit register without its window: one transaction of its own on the
// connection, started when the register is made, in which every change is made at once and
// read back; Commit keeps the changes, Rollback drops them. Each change writes its log line
// once the database has taken it. Database failures are raised as CDbException.
class CHolderRegister {
public:
    using LogSink = std::function<void(const QString& line)>;

    // Why an entered holder is refused, before anything is run or by the database; Gone: the
    // holder being changed is no longer there.
    enum class Refusal { None, Incomplete, IdExists, Gone };

    CHolderRegister(const HolderKind& kind, const DatabasePtr& database, LogSink log);

    CHolderRegister(const CHolderRegister&) = delete;
    CHolderRegister& operator=(const CHolderRegister&) = delete;

    // False when the transaction or a statement could not be made: nothing may run then but
    // Rollback. OpenError holds the engine's text.
    bool IsOpen() const { return m_transaction.IsOpen(); }
    const QString& OpenError() const { return m_transaction.OpenError(); }

    const HolderKind& Kind() const { return m_kind; }

    void LogOpened();

    // Every holder by name; the list is kept for the checks below.
    const std::vector<Holder>& ReadHolders();
    // The holder's media by valid-from.
    std::vector<HolderMedium> ReadMedia(const QString& holderId);

    // Both texts are needed, and an ID the list holds in any letter case is taken; blanks at
    // its end do not count, as for the database.
    Refusal CheckNew(const Holder& entered) const;
    // As for a new holder, except that the holder may keep its own ID.
    Refusal CheckEdit(const Holder& old, const Holder& entered) const;

    // IdExists when the database holds the ID already (stored since the list was read);
    // Gone when no row had the old ID any more. A refused change is not logged.
    Refusal Add(const Holder& holder);
    Refusal Edit(const Holder& old, const Holder& entered);
    bool Remove(const Holder& holder);
    // False when the register already assigns the medium from that moment on.
    bool AddMedium(const Holder& holder, const QString& mediaId, const CTimestamp& validFrom);
    bool RemoveMedium(const Holder& holder, const HolderMedium& medium);

    // The log line follows only a commit or rollback the database has taken; after a failed
    // commit the transaction is still open for another try or a rollback.
    void Commit();
    void Rollback();

private:
    bool Listed(const QString& id) const;
    // Runs the statement and tells whether it changed exactly one row.
    static bool ChangesOneRow(CStatement& statement);
    // Runs the statement; false when the database refused it for a key it holds already.
    static bool RunsUnlessKeyTaken(CStatement& statement);
    void Log(const QString& line) const;

    const HolderKind& m_kind;
    LogSink m_log;
    // Prepared in this order.
    CRegisterTransaction m_transaction;
    const StatementPtr m_selectHolders;
    const StatementPtr m_selectMedia;
    const StatementPtr m_addHolder;
    const StatementPtr m_updateHolder;
    const StatementPtr m_deleteHolder;
    const StatementPtr m_addMedium;
    const StatementPtr m_deleteMedium;
    std::vector<Holder> m_holders;
};
