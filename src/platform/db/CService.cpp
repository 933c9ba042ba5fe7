#include "platform/db/CService.h"

#include "platform/db/CDbException.h"
#include "platform/db/Engine.h"
#include "platform/db/ParameterBlock.h"

#include <chrono>
#include <thread>

using namespace ParameterBlock;

namespace {

const unsigned char* Bytes(const std::string& block) {
    return reinterpret_cast<const unsigned char*>(block.data());
}

const auto kDetach = [](auto* object, auto* status) { object->detach(status); };

} // namespace

CService::CService(std::string password) : m_password(std::move(password)) {}

CService::~CService() {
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
    Start(request);
}

void CService::StartRestore(const std::string& backupFile, const std::string& databaseFile,
                            int pageSize, bool replace) {
    std::string request(1, static_cast<char>(isc_action_svc_restore));
    AddText(request, isc_spb_bkp_file, backupFile);
    AddText(request, isc_spb_dbname, databaseFile);
    AddNumber(request, isc_spb_res_page_size, static_cast<unsigned int>(pageSize));
    AddNumber(request, isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create);
    request += static_cast<char>(isc_spb_verbose);
    Start(request);
}

void CService::Wait() {
    CheckConnected();
    const std::string failure = Finish();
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

bool CService::ReadLine() {
    return Query(isc_info_svc_line, 2) != 0;
}

bool CService::Running() {
    return Query(isc_info_svc_running, 4) != 0;
}

// The engine reports a job's failure before the job has ended: its thread goes on for a
// while, and leaving the service or ending the engine under it crashes the process. So the
// output is read to its end and the job awaited. The failure comes once, on whichever query
// follows it; a service that fails query after query has no job left to wait for.
std::string CService::Finish() {
    std::string failure;
    int failedQueries = 0;
    for (;;) {
        try {
            const bool line = ReadLine();
            failedQueries = 0;
            if (line)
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
