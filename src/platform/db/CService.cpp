#include "platform/db/CService.h"

#include "platform/db/CDbException.h"
#include "platform/db/EngineError.h"
#include "platform/db/ParameterBlock.h"

using namespace ParameterBlock;

CService::CService(std::string password) : m_password(std::move(password)) {}

CService::~CService() {
    if (m_handle != 0) {
        ISC_STATUS_ARRAY status;
        isc_service_detach(status, &m_handle);
    }
}

void CService::Connect() {
    if (m_handle != 0)
        return;
    std::string block;
    block += static_cast<char>(isc_spb_version);
    block += static_cast<char>(isc_spb_current_version);
    AddShortText(block, isc_spb_user_name, kUser);
    AddShortText(block, isc_spb_password, m_password);
    AddShortText(block, isc_spb_config, kEmbeddedOnly);
    char name[] = "service_mgr";
    ISC_STATUS_ARRAY status;
    isc_service_attach(status, 0, name, &m_handle, static_cast<unsigned short>(block.size()),
                       block.data());
    CheckStatus(status);
}

void CService::Disconnect() {
    if (m_handle == 0)
        return;
    ISC_STATUS_ARRAY status;
    isc_service_detach(status, &m_handle);
    m_handle = 0;
    CheckStatus(status);
}

void CService::Start(const std::string& request) {
    if (m_handle == 0)
        throw CDbException("The service is not connected");
    ISC_STATUS_ARRAY status;
    isc_service_start(status, &m_handle, nullptr, static_cast<unsigned short>(request.size()),
                      request.data());
    CheckStatus(status);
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
    if (m_handle == 0)
        throw CDbException("The service is not connected");
    const char request[] = {isc_info_svc_line};
    char answer[1024];
    for (;;) {
        ISC_STATUS_ARRAY status;
        isc_service_query(status, &m_handle, nullptr, 0, nullptr, sizeof request, request,
                          sizeof answer, answer);
        CheckStatus(status);
        if (answer[0] != isc_info_svc_line)
            return;
        if (isc_vax_integer(answer + 1, 2) == 0)
            return;
    }
}
