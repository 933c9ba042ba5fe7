#include "platform/db/CDatabase.h"

#include "platform/db/CDbException.h"
#include "platform/db/CTransaction.h"
#include "platform/db/EngineError.h"
#include "platform/db/ParameterBlock.h"

#include <algorithm>

using ParameterBlock::AddShortText;
using ParameterBlock::kEmbeddedOnly;
using ParameterBlock::kUser;

DatabasePtr CDatabase::Make(std::string path, std::string password) {
    return DatabasePtr(new CDatabase(std::move(path), std::move(password)));
}

CDatabase::CDatabase(std::string path, std::string password)
    : m_path(std::move(path)), m_password(std::move(password)) {}

CDatabase::~CDatabase() {
    if (m_handle != 0) {
        ISC_STATUS_ARRAY status;
        isc_detach_database(status, &m_handle);
    }
}

std::string CDatabase::ConnectionParameters() const {
    std::string block(1, static_cast<char>(isc_dpb_version1));
    AddShortText(block, isc_dpb_user_name, kUser);
    AddShortText(block, isc_dpb_password, m_password);
    AddShortText(block, isc_dpb_config, kEmbeddedOnly);
    return block;
}

void CDatabase::Create() {
    std::lock_guard lock(m_mutex);
    if (m_handle != 0)
        throw CDbException("The database is already connected");
    std::string block = ConnectionParameters();
    block += static_cast<char>(isc_dpb_sql_dialect);
    block += '\1';
    block += '\3';
    ISC_STATUS_ARRAY status;
    isc_create_database(status, 0, m_path.c_str(), &m_handle, static_cast<short>(block.size()),
                        block.data(), 0);
    CheckStatus(status);
}

void CDatabase::Connect() {
    std::lock_guard lock(m_mutex);
    if (m_handle != 0)
        return;
    const std::string block = ConnectionParameters();
    ISC_STATUS_ARRAY status;
    isc_attach_database(status, 0, m_path.c_str(), &m_handle, static_cast<short>(block.size()),
                        block.data());
    CheckStatus(status);
}

void CDatabase::Disconnect() {
    std::lock_guard lock(m_mutex);
    for (CTransaction* transaction : m_transactions)
        transaction->Detach();
    m_transactions.clear();
    if (m_handle == 0)
        return;
    ISC_STATUS_ARRAY status;
    isc_detach_database(status, &m_handle);
    // A connection the engine has lost is closed all the same.
    m_handle = 0;
    CheckStatus(status);
}

bool CDatabase::Connected() const {
    std::lock_guard lock(m_mutex);
    return m_handle != 0;
}

void CDatabase::Attach(CTransaction* transaction) {
    std::lock_guard lock(m_mutex);
    if (m_handle == 0)
        throw CDbException("The database is not connected");
    m_transactions.push_back(transaction);
}

void CDatabase::Forget(CTransaction* transaction) {
    std::lock_guard lock(m_mutex);
    std::erase(m_transactions, transaction);
}

void CDatabase::ShutdownEngine() {
    fb_shutdown(10000, fb_shutrsn_app_stopped);
}
