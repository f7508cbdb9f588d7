/*
 * Keeps e-mail accounts in a JSON file and one signed-in user in memory. Creating an account and
 * signing in both read the file afresh and end in Done, which raises StateChanged on success and
 * wraps the result in a finished task. The current user is set before Done is called, so listeners
 * can already read the new one. Who is signed in is not saved, so each process starts signed out.
 */
#include "platform/sdk/CloudAuth.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"

namespace Sdk {
namespace {

// The stored accounts do not record this count, so changing it makes the passwords of existing
// accounts stop matching.
constexpr int kIterations = 20000;

AuthUser& current() {
    static AuthUser user;
    return user;
}

// Writes two lowercase digits per byte, high half first: 0x3f becomes "3f".
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// Gives 32 derived bytes as 64 hex digits. The salt goes in as the characters of its hex text, not
// decoded to bytes, and must stay that way to match stored tokens.
std::string TokenOf(const std::string& password, const std::string& salt) {
    unsigned char out[32];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()),
                      static_cast<int>(salt.size()), kIterations, EVP_sha256(), sizeof out, out);
    return Hex(out, sizeof out);
}

// The text is twice as long as the count asked for: 16 bytes give 32 digits.
std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes));
    return Hex(reinterpret_cast<const unsigned char*>(raw.data()), bytes);
}

// Compares in time that does not depend on where the texts differ.
bool SameToken(const std::string& a, const std::string& b) {
    // A derived token has 64 digits, so this exit is taken for a stored one of another length,
    // such as a missing token read as "".
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A differing bit stays set through the OR, so the loop can run to the end instead of
        // leaving at the first mismatch.
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

// A missing, unparsable or wrongly shaped file gives an empty "accounts" object, so callers can
// index that key without checking.
Engine::Json::Value ReadAccounts() {
    std::optional<std::string> text = Engine::ReadWholeFile(CloudAuth::AccountsFile());
    std::string error;
    std::optional<Engine::Json::Value> json =
        text ? Engine::Json::Parse(*text, error) : std::nullopt;
    if (!json || !json->is_object() || !json->contains("accounts") ||
        !(*json)["accounts"].is_object()) {
        return Engine::Json::Value{{"accounts", Engine::Json::Value::object()}};
    }
    return *json;
}

Engine::Task<AuthResult> Done(AuthResult result) {
    if (result.error.empty()) {
        CloudAuth::StateChanged().Raise();
    }
    return Engine::Task<AuthResult>::FromResult(std::move(result));
}

// Needs text on both sides of the first '@': "a@b" passes, "@b" and "a@" do not.
bool Usable(const std::string& email) {
    const std::size_t at = email.find('@');
    return at != std::string::npos && at > 0 && at + 1 < email.size();
}

}  // namespace

Engine::Task<AuthResult> CloudAuth::CreateUserWithEmailAndPasswordAsync(
    const std::string& email, const std::string& password) {
    if (!Usable(email)) {
        return Done({false, "the e-mail address is badly formatted", {}});
    }
    if (password.size() < 6) {
        return Done({false, "the password must be at least 6 characters", {}});
    }
    Engine::Json::Value file = ReadAccounts();
    if (file["accounts"].contains(email)) {
        return Done({false, "the e-mail address is already in use", {}});
    }
    const std::string salt = RandomHex(16);
    AuthUser user{RandomHex(14), email, email.substr(0, email.find('@'))};
    file["accounts"][email] = {{"userId", user.userId},
                               {"displayName", user.displayName},
                               {"salt", salt},
                               {"token", TokenOf(password, salt)}};
    // The new user becomes current only after the file is written; a failed write leaves whoever
    // was signed in before.
    if (auto error = Engine::WriteFileAtomically(AccountsFile(), file.dump(2))) {
        return Done({false, "the account could not be stored: " + *error, {}});
    }
    current() = user;
    return Done({false, "", user});
}

Engine::Task<AuthResult> CloudAuth::SignInWithEmailAndPasswordAsync(const std::string& email,
                                                                    const std::string& password) {
    const Engine::Json::Value file = ReadAccounts();
    const auto& accounts = file["accounts"];
    // One message for an unknown address and a wrong password, as sign-in services give.
    const AuthResult refused{false, "the e-mail address or the password is wrong", {}};
    if (!accounts.contains(email) || !accounts[email].is_object()) {
        return Done(refused);
    }
    const auto& account = accounts[email];
    const std::string salt = account.value("salt", "");
    if (!SameToken(TokenOf(password, salt), account.value("token", ""))) {
        return Done(refused);
    }
    current() = {account.value("userId", ""), email, account.value("displayName", "")};
    return Done({false, "", current()});
}

void CloudAuth::SignOut() {
    if (!current().valid()) {
        return;
    }
    // Cleared before the event, so listeners find no user.
    current() = {};
    StateChanged().Raise();
}

AuthUser CloudAuth::CurrentUser() {
    return current();
}

Engine::Event<>& CloudAuth::StateChanged() {
    static Engine::Event<> event;
    return event;
}

std::filesystem::path CloudAuth::AccountsFile() {
    return Engine::Application::persistentDataPath() / "accounts.json";
}

void CloudAuth::Reset() {
    // Raises no StateChanged and leaves the accounts file alone.
    current() = {};
}

}  // namespace Sdk
