// Stores 100,000 registrations through "execute procedure sp_Add_Reg" in one transaction,
// once through the database layer and once through a bare C API loop, each on a fresh
// database, and prints both rates beside the engine's rate of plain inserts.

#include "platform/db/CStatement.h"
#include "support/db/TestDatabase.h"

#include <ibase.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <stdexcept>

namespace {

// Make yields the same numbered rows for each path, so the timings differ only in how the rows
// reach the engine. ThroughTheLayer sends them through CTransaction and CStatement, while
// ThroughTheCApi opens an attachment of its own and binds raw buffers, for the procedure call as
// well as for the plain insert. The main function times the paths with Seconds, adds up the two
// rounds, and checks the row counts with Stored before it prints. An exception from either path
// ends the program with code 1.
constexpr int kRegistrations = 100000;
const char* const kCall = "execute procedure sp_Add_Reg( ?, ?, ?, ? )";
// The same values stored without the procedure, for the engine's own rate.
const char* const kInsert = "insert into tbl_reg (reg_dt, button_id, term_id, reg_totalizer, "
                            "reg_dt_dl) values (?, ?, ?, ?, current_timestamp(0))";

struct Registration {
    int year, month, day, hours, minutes, seconds;
    char media[17];
    int totalizer;
};

// Registration i: one a second from 2026-01-01 on, each with a medium of its own.
Registration Make(int i) {
    // Row 99999 falls on day 1 + 1 = 2 at 03:46:39 with totalizer 99999 - 65536 = 34463. The day
    // is not carried into the next month, so the count must stay within 31 * 86400 rows.
    Registration r{2026, 1, 1 + i / 86400, i / 3600 % 24, i / 60 % 60, i % 60, {}, i % 65536};
    // Two digits, twelve hex digits and two digits make 16 characters, and the terminator fills
    // the 17th byte. Row 99999 is 1869F in hex and gives 0100000001869F44.
    std::snprintf(r.media, sizeof r.media, "01%012X44", static_cast<unsigned>(i));
    return r;
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Check(const ISC_STATUS* status) {
    // A vector that holds only warnings has 0 in its second element, so it passes.
    if (status[0] == 1 && status[1] != 0) {
        // fb_interpret moves the pointer it is given on to the next message, hence the copy. Only
        // the first message is put into the exception.
        const ISC_STATUS* vector = status;
        char text[512];
        fb_interpret(text, sizeof text, &vector);
        throw std::runtime_error(text);
    }
}

void ThroughTheLayer(TestDatabase& db) {
    const TransactionPtr transaction = CTransaction::Make(db.Database());
    transaction->Start();
    const StatementPtr statement = CStatement::Make(transaction);
    statement->Prepare(kCall);
    const std::string terminal = "1A2B";
    for (int i = 0; i < kRegistrations; ++i) {
        const Registration r = Make(i);
        statement->Set(1, CTimestamp(r.year, r.month, r.day, r.hours, r.minutes, r.seconds));
        statement->Set(2, std::string(r.media));
        statement->Set(3, terminal);
        statement->Set(4, r.totalizer);
        statement->Execute();
    }
    transaction->Commit();
}

void ThroughTheCApi(TestDatabase& db, const char* sql) {
    db.Release();
    ISC_STATUS_ARRAY status;
    isc_db_handle database = 0;
    // The 6 is the length of the user name after it and must change with the name.
    const char parameters[] = {
        isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A'};
    isc_attach_database(status, 0, db.Path().c_str(), &database, sizeof parameters, parameters);
    Check(status);
    isc_tr_handle transaction = 0;
    const char options[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
    isc_start_transaction(status, &transaction, 1, &database, sizeof options, options);
    Check(status);
    isc_stmt_handle statement = 0;
    isc_dsql_allocate_statement(status, &database, &statement);
    Check(status);
    // Length 0 tells the engine that the text ends at its terminator, and 3 is the SQL dialect.
    isc_dsql_prepare(status, &transaction, &statement, 0, sql, 3, nullptr);
    Check(status);

    // XSQLDA ends in a variable number of descriptors, so the buffer is sized for four and aligned
    // by hand. Both statements have exactly four placeholders; one with more would need a larger
    // area and a larger sqln.
    alignas(XSQLDA) char area[XSQLDA_LENGTH(4)];
    XSQLDA* input = reinterpret_cast<XSQLDA*>(area);
    input->version = SQLDA_VERSION1;
    input->sqln = 4;
    isc_dsql_describe_bind(status, &statement, 3, input);
    Check(status);
    // The descriptors keep the addresses of these variables. Each row only overwrites the values,
    // and nothing is bound again.
    ISC_TIMESTAMP time;
    char media[16];
    char terminal[4] = {'1', 'A', '2', 'B'};
    ISC_LONG totalizer;
    // An indicator of 0 means not null. All four parameters share it because none is ever null.
    short present = 0;
    const struct {
        short type;
        short length;
        void* data;
    } bindings[] = {{SQL_TIMESTAMP, sizeof time, &time},
                    {SQL_TEXT, sizeof media, media},
                    {SQL_TEXT, sizeof terminal, terminal},
                    {SQL_LONG, sizeof totalizer, &totalizer}};
    for (int i = 0; i < 4; ++i) {
        XSQLVAR& var = input->sqlvar[i];
        // The lowest bit of the type marks the parameter as nullable, which makes the engine look
        // at sqlind.
        var.sqltype = static_cast<short>(bindings[i].type | 1);
        var.sqllen = bindings[i].length;
        var.sqlscale = 0;
        // For text the subtype carries the character set that the describe call filled in, so it
        // is kept.
        if (bindings[i].type != SQL_TEXT)
            var.sqlsubtype = 0;
        var.sqldata = static_cast<char*>(bindings[i].data);
        var.sqlind = &present;
    }
    for (int i = 0; i < kRegistrations; ++i) {
        const Registration r = Make(i);
        std::tm parts{};
        // std::tm counts years from 1900 and months from 0, so January 2026 becomes 126 and 0.
        parts.tm_year = r.year - 1900;
        parts.tm_mon = r.month - 1;
        parts.tm_mday = r.day;
        parts.tm_hour = r.hours;
        parts.tm_min = r.minutes;
        parts.tm_sec = r.seconds;
        isc_encode_timestamp(&parts, &time);
        // SQL_TEXT has a fixed length and no terminator, so 16 of the 17 bytes are copied.
        std::memcpy(media, r.media, sizeof media);
        totalizer = r.totalizer;
        isc_dsql_execute2(status, &transaction, &statement, 3, input, nullptr);
        Check(status);
    }
    isc_commit_transaction(status, &transaction);
    Check(status);
    isc_dsql_free_statement(status, &statement, DSQL_drop);
    isc_detach_database(status, &database);
}

std::string Stored(TestDatabase& db) {
    return db.Query("select count(*) from tbl_reg").at(0).at(0);
}

} // namespace

int main() {
    try {
        // Two rounds in alternating order, each on fresh files, so that neither loop gains
        // from running second.
        double raw = 0, layer = 0;
        for (int round = 0; round < 2; ++round) {
            TestDatabase forCApi;
            TestDatabase forLayer;
            // Attaching, preparing and committing count towards the time, but creating the
            // databases does not.
            const auto runRaw = [&] { raw += Seconds([&] { ThroughTheCApi(forCApi, kCall); }); };
            const auto runLayer = [&] { layer += Seconds([&] { ThroughTheLayer(forLayer); }); };
            if (round == 0) {
                runRaw();
                runLayer();
            } else {
                runLayer();
                runRaw();
            }
            if (Stored(forCApi) != std::to_string(kRegistrations) ||
                Stored(forLayer) != std::to_string(kRegistrations))
                throw std::runtime_error("not every registration was stored");
        }
        // The inserts run once, so their rate uses the plain row count and not the doubled one
        // below.
        TestDatabase forInserts;
        const double inserts = Seconds([&] { ThroughTheCApi(forInserts, kInsert); });
        std::printf("plain inserts, C API: %8.0f rows/s\n", kRegistrations / inserts);

        const double count = 2.0 * kRegistrations;
        std::printf("sp_Add_Reg, C API:    %8.0f registrations/s\n", count / raw);
        std::printf("sp_Add_Reg, layer:    %8.0f registrations/s\n", count / layer);
        // The ratio of the rates is the inverse ratio of the times: 4 s raw and 5 s through the
        // layer give 80 %.
        std::printf("layer / C API: %.0f %%\n", 100.0 * raw / layer);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
