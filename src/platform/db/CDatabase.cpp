/*
 * Holds one engine attachment and the list of transactions that work on it. Create or Connect
 * fills the attachment, Attachment hands it out, and Disconnect detaches the listed transactions
 * before the attachment itself. The mutex guards the list and the steps of connecting and
 * disconnecting; the pointer is atomic, so that Connected and Attachment can read it without the
 * lock.
 */
#include "platform/db/CDatabase.h"

#include "platform/db/CDbException.h"
#include "platform/db/CTransaction.h"
#include "platform/db/Engine.h"
#include "platform/db/ParameterBlock.h"

#include <algorithm>

using ParameterBlock::AddShortText;
using ParameterBlock::kEmbeddedOnly;
using ParameterBlock::kUser;

namespace {

// Taken out first: a connection the engine has lost is closed all the same.
Firebird::IAttachment* TakeOut(std::atomic<Firebird::IAttachment*>& attachment) {
    return attachment.exchange(nullptr);
}

const auto kDetach = [](auto* object, auto* status) { object->detach(status); };

const unsigned char* Bytes(const std::string& block) {
    return reinterpret_cast<const unsigned char*>(block.data());
}

} // namespace

DatabasePtr CDatabase::Make(std::string path, std::string password) {
    return DatabasePtr(new CDatabase(std::move(path), std::move(password)));
}

CDatabase::CDatabase(std::string path, std::string password)
    : m_path(std::move(path)), m_password(std::move(password)) {}

CDatabase::~CDatabase() {
    Firebird::IAttachment* attachment = TakeOut(m_attachment);
    Engine::DropObject(attachment, kDetach);
}

std::string CDatabase::ConnectionParameters() const {
    // The version byte has to open the block; the tagged items follow it in turn, which lets
    // Create append one more at the end.
    std::string block(1, static_cast<char>(isc_dpb_version1));
    AddShortText(block, isc_dpb_user_name, kUser);
    AddShortText(block, isc_dpb_password, m_password);
    AddShortText(block, isc_dpb_config, kEmbeddedOnly);
    return block;
}

void CDatabase::Create() {
    std::lock_guard lock(m_mutex);
    // Creating needs an unconnected object and raises otherwise, whereas Connect takes an existing
    // connection as done.
    if (m_attachment != nullptr)
        throw CDbException("The database is already connected");
    std::string block = ConnectionParameters();
    // One more item: its tag, the length 1 and the value 3, which makes the new database SQL
    // dialect 3.
    block += static_cast<char>(isc_dpb_sql_dialect);
    block += '\1';
    block += '\3';
    CEngineStatus status;
    m_attachment = Engine::Attached([&] {
        return Engine::Provider()->createDatabase(
            &status, m_path.c_str(), static_cast<unsigned>(block.size()), Bytes(block));
    });
}

void CDatabase::Connect() {
    std::lock_guard lock(m_mutex);
    if (m_attachment != nullptr)
        return;
    const std::string block = ConnectionParameters();
    CEngineStatus status;
    m_attachment = Engine::Attached([&] {
        return Engine::Provider()->attachDatabase(
            &status, m_path.c_str(), static_cast<unsigned>(block.size()), Bytes(block));
    });
}

void CDatabase::Disconnect() {
    std::lock_guard lock(m_mutex);
    // The transactions let go while the attachment still exists. Detach must not come back through
    // Forget, which would change the list under this loop.
    for (CTransaction* transaction : m_transactions)
        transaction->Detach();
    m_transactions.clear();
    Firebird::IAttachment* attachment = TakeOut(m_attachment);
    Engine::EndObject(attachment, kDetach);
}

bool CDatabase::Connected() const {
    return m_attachment != nullptr;
}

// Gives a separate object with the same path and password, not connected until its own Connect.
DatabasePtr CDatabase::NewConnection() const {
    return Make(m_path, m_password);
}

void CDatabase::Cancel() noexcept {
    // The lock keeps Disconnect from ending the attachment while the cancel request is using it.
    std::lock_guard lock(m_mutex);
    Firebird::IAttachment* const attachment = m_attachment;
    if (attachment == nullptr)
        return;
    try {
        CEngineStatus status;
        attachment->cancelOperation(&status, fb_cancel_raise);
    } catch (const CDbException&) {
        // "nothing to cancel": no call was in progress.
    }
}

Firebird::IAttachment* CDatabase::Attachment() {
    // Read once into a local, so that the value tested is the value returned even when another
    // thread disconnects in between.
    Firebird::IAttachment* const attachment = m_attachment;
    if (attachment == nullptr)
        throw CDbException("The database is not connected");
    return attachment;
}

void CDatabase::Attach(CTransaction* transaction) {
    std::lock_guard lock(m_mutex);
    // Tested under the lock Disconnect takes, so no transaction can join the list of a connection
    // that has just been closed.
    if (m_attachment == nullptr)
        throw CDbException("The database is not connected");
    m_transactions.push_back(transaction);
}

void CDatabase::Forget(CTransaction* transaction) {
    std::lock_guard lock(m_mutex);
    // A transaction no longer listed, as after Disconnect has cleared the list, is passed over
    // without error.
    std::erase(m_transactions, transaction);
}

void CDatabase::ShutdownEngine() {
    // Shuts the client library down for the whole process, not for one connection, waiting up to
    // 10000 milliseconds.
    fb_shutdown(10000, fb_shutrsn_app_stopped);
}
