#include "platform/db/CService.h"

#include "platform/db/CDatabase.h"
#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "platform/db/CTransaction.h"
#include "platform/db/Engine.h"
#include "platform/db/ParameterBlock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

using namespace ParameterBlock;

namespace {

const unsigned char* Bytes(const std::string& block) {
    return reinterpret_cast<const unsigned char*>(block.data());
}

const auto kDetach = [](auto* object, auto* status) { object->detach(status); };

// One piece of a restore's input: a line of the service carries at most this much.
constexpr ISC_LONG kInputPiece = 32 * 1024;
// A backup's connection may not be there yet when the stop comes: it is cut again until the
// job has ended.
constexpr auto kBreakOffInterval = std::chrono::milliseconds(50);

void AddLength(std::string& block, std::size_t length) {
    block += static_cast<char>(length & 0xFF);
    block += static_cast<char>((length >> 8) & 0xFF);
}

// Every connection to the file but the caller's own and the engine's.
void CutConnections(const std::string& file, const std::string& password) {
    const DatabasePtr database = CDatabase::Make(file, password);
    database->Connect();
    const TransactionPtr transaction = CTransaction::Make(database);
    transaction->Start();
    const StatementPtr cut = CStatement::Make(transaction);
    cut->Prepare("delete from mon$attachments where mon$attachment_id <> current_connection "
                 "and mon$system_flag = 0");
    cut->Execute();
    transaction->Commit();
    database->Disconnect();
}

} // namespace

CService::CService(std::string password) : m_password(std::move(password)) {}

CService::~CService() {
    // A restore left half-way gets the end of its input rather than the rest of it.
    CloseInput();
    if (m_handle == nullptr)
        return;
    Finish();
    Engine::DropObject(m_handle, kDetach);
}

void CService::Connect() {
    if (m_handle != nullptr)
        return;
    std::string block;
    block += static_cast<char>(isc_spb_version);
    block += static_cast<char>(isc_spb_current_version);
    AddShortText(block, isc_spb_user_name, kUser);
    AddShortText(block, isc_spb_password, m_password);
    AddShortText(block, isc_spb_config, kEmbeddedOnly);
    CEngineStatus status;
    m_handle = Engine::Attached([&] {
        return Engine::Provider()->attachServiceManager(
            &status, "service_mgr", static_cast<unsigned>(block.size()), Bytes(block));
    });
}

void CService::Disconnect() {
    if (m_handle == nullptr)
        return;
    Finish();
    Engine::EndObject(m_handle, kDetach);
}

void CService::CheckConnected() const {
    if (m_handle == nullptr)
        throw CDbException("The service is not connected");
}

void CService::Start(const std::string& request) {
    CheckConnected();
    CEngineStatus status;
    try {
        m_handle->start(&status, static_cast<unsigned>(request.size()), Bytes(request));
    } catch (const CDbException&) {
        // A job refused at its start may still be unwinding inside the engine.
        CloseInput();
        Finish();
        throw;
    }
}

// Verbose output keeps every query answering until the job's end, which Wait relies on.
void CService::StartBackup(const std::string& databaseFile, const std::string& backupFile) {
    std::string request(1, static_cast<char>(isc_action_svc_backup));
    AddText(request, isc_spb_dbname, databaseFile);
    AddText(request, isc_spb_bkp_file, backupFile);
    request += static_cast<char>(isc_spb_verbose);
    m_source = databaseFile;
    Start(request);
}

void CService::StartRestore(const std::string& backupFile, const std::string& databaseFile,
                            int pageSize, bool replace, bool buildIndexes) {
    CheckConnected();
    CloseInput();
    m_input = ::open(backupFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_input < 0)
        throw CDbException(backupFile + ": " + std::strerror(errno));
    m_inputWanted = 0;
    m_source.clear();
    std::string request(1, static_cast<char>(isc_action_svc_restore));
    AddText(request, isc_spb_bkp_file, "stdin");
    AddText(request, isc_spb_dbname, databaseFile);
    AddNumber(request, isc_spb_res_page_size, static_cast<unsigned int>(pageSize));
    unsigned int options = replace ? isc_spb_res_replace : isc_spb_res_create;
    if (!buildIndexes)
        options |= isc_spb_res_deactivate_idx;
    AddNumber(request, isc_spb_options, options);
    request += static_cast<char>(isc_spb_verbose);
    Start(request);
}

void CService::Wait(const StopCheck& stop) {
    CheckConnected();
    const std::string failure = Finish(stop);
    CloseInput();
    if (!failure.empty())
        throw CDbException(failure);
}

ISC_LONG CService::Query(unsigned char item, short width) {
    CheckConnected();
    const unsigned char request[] = {item};
    unsigned char answer[1024];
    CEngineStatus status;
    m_handle->query(&status, 0, nullptr, sizeof request, request, sizeof answer, answer);
    return answer[0] == item ? isc_vax_integer(reinterpret_cast<const char*>(answer + 1), width)
                             : 0;
}

bool CService::Exchange() {
    CheckConnected();
    std::string input;
    if (m_inputWanted > 0) {
        // An input that has ended, or can't be read, goes as an empty piece: the job's end.
        std::string piece(static_cast<std::size_t>(std::min(m_inputWanted, kInputPiece)), '\0');
        ssize_t got = -1;
        if (m_input >= 0) {
            do
                got = ::read(m_input, piece.data(), piece.size());
            while (got < 0 && errno == EINTR);
        }
        if (got <= 0) {
            CloseInput();
            got = 0;
        }
        piece.resize(static_cast<std::size_t>(got));
        input += static_cast<char>(isc_info_svc_line);
        AddLength(input, piece.size());
        input += piece;
        m_inputWanted = 0;
    }
    const unsigned char items[] = {isc_info_svc_stdin, isc_info_svc_line};
    unsigned char answer[1024];
    CEngineStatus status;
    m_handle->query(&status, static_cast<unsigned>(input.size()), Bytes(input), sizeof items, items,
                    sizeof answer, answer);
    bool exchanged = !input.empty();
    const unsigned char* at = answer;
    const unsigned char* const end = answer + sizeof answer;
    while (at < end) {
        const unsigned char item = *at++;
        if (item == isc_info_svc_stdin && end - at >= 4) {
            m_inputWanted = isc_vax_integer(reinterpret_cast<const char*>(at), 4);
            at += 4;
            exchanged = exchanged || m_inputWanted > 0;
        } else if (item == isc_info_svc_line && end - at >= 2) {
            const ISC_LONG length = isc_vax_integer(reinterpret_cast<const char*>(at), 2);
            at += 2 + length;
            exchanged = exchanged || length > 0;
        } else {
            break; // the end, or an answer cut short
        }
    }
    return exchanged;
}

void CService::BreakOff() {
    CloseInput();
    if (m_source.empty())
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastBreakOff < kBreakOffInterval)
        return;
    m_lastBreakOff = now;
    try {
        CutConnections(m_source, m_password);
    } catch (const CDbException&) {
        // The job has no connection to cut, or is gone already.
    }
}

void CService::CloseInput() noexcept {
    if (m_input >= 0)
        ::close(m_input);
    m_input = -1;
}

bool CService::Running() {
    return Query(isc_info_svc_running, 4) != 0;
}

// The engine reports a job's failure before the job has ended: its thread goes on for a
// while, and leaving the service or ending the engine under it crashes the process. So the
// output is read to its end and the job awaited. The failure comes once, on whichever query
// follows it; a service that fails query after query has no job left to wait for.
std::string CService::Finish(const StopCheck& stop) {
    std::string failure;
    int failedQueries = 0;
    for (;;) {
        if (stop && stop())
            BreakOff();
        try {
            const bool exchanged = Exchange();
            failedQueries = 0;
            if (exchanged)
                continue;
            if (!Running())
                return failure;
        } catch (const CDbException& error) {
            if (failure.empty())
                failure = error.what();
            if (++failedQueries > 1)
                return failure;
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
