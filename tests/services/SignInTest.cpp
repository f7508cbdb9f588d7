/*
 * Runs email accounts and social login through their managers, stepping frames until each
 * asynchronous answer is in. The account test creates a user, restarts the runtime over the same
 * folder and signs in again, then searches the accounts file and the captured log for the
 * password. The social test has the first start fail and the second succeed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SafeFile.h"
#include "platform/sdk/SocialLogin.h"
#include "services/Authenticate/AuthenticateManager.h"
#include "services/Cloud/CloudAuthController.h"
#include "services/ServicesFixture.h"
#include "services/Social/SocialLoginManager.h"

namespace ServicesTest {
namespace {

using MyManager::Authenticate::AuthenticateManager;
using MyManager::Plugin::Cloud::CloudAuthController;

// A distinctive phrase, so a plain text search finds it wherever it leaks.
constexpr const char* kPassword = "correct horse battery";

class SignIn : public ServicesFixture {
  protected:
    Sdk::AuthResult Wait(const Engine::Task<Sdk::AuthResult>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        Step();  // the controller's report
        return task.Result();
    }
};

TEST_F(SignIn, AccountsWorkAcrossStartsAndThePasswordIsNeverWrittenOrLogged) {
    // Diagnostics are on so that the password search covers those lines too. The switch is static
    // and must be turned off again at the end.
    Engine::Debug::SetDiagnosticsEnabled(true);
    auto* auth = Add<AuthenticateManager>("AuthenticateManager");
    EXPECT_FALSE(
        Wait(auth->SignInWithEmailAndPasswordAsync("ann@example.org", kPassword)).error.empty())
        << "nothing before the start";
    auth->LateStart();
    CloudAuthController::Initialization();
    const auto created =
        Wait(auth->CreateUserWithEmailAndPasswordAsync("ann@example.org", kPassword));
    ASSERT_TRUE(created.error.empty()) << created.error;
    EXPECT_EQ(CloudAuthController::CurrentUserId(), created.user.userId);
    auth->SignOut();
    EXPECT_EQ(CloudAuthController::CurrentUserId(), "");

    // Restart leaves CloudAuth alone, unlike ResetServices. The old auth pointer dies with the
    // runtime and has to be fetched anew.
    Restart();
    auth = Add<AuthenticateManager>("AuthenticateManager");
    auth->LateStart();
    EXPECT_FALSE(Wait(auth->SignInWithEmailAndPasswordAsync("ann@example.org", "wrong password"))
                     .error.empty());
    const auto signedIn = Wait(auth->SignInWithEmailAndPasswordAsync("ann@example.org", kPassword));
    EXPECT_TRUE(signedIn.error.empty()) << signedIn.error;
    EXPECT_EQ(signedIn.user.userId, created.user.userId);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "User signed in successfully: "));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error,
                              "SignInWithEmailAndPasswordAsync encountered an error"));

    const std::string file = Engine::ReadWholeFile(Sdk::CloudAuth::AccountsFile()).value_or("");
    // Finding the address proves the file was read; an empty string would pass the password check
    // below for nothing.
    EXPECT_NE(file.find("ann@example.org"), std::string::npos);
    EXPECT_EQ(file.find(kPassword), std::string::npos);
    // The log is not cleared by Restart, so this covers both starts.
    for (const auto& line : log_.Messages()) {
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    }
    Engine::Debug::SetDiagnosticsEnabled(false);
}

TEST_F(SignIn, SocialLoginStartsAndReportsTheActivation) {
    // The fixture does not reset SocialLogin, so the test does it at both ends.
    Sdk::SocialLogin::Reset();
    Sdk::SocialLogin::ScriptNextInitFailure();
    auto* social = Add<MyManager::Plugin::Social::SocialLoginManager>("Social");
    social->LateStart();
    Step(2);
    EXPECT_FALSE(social->IsInitialized());
    social->LateStart();
    Step(2);
    EXPECT_TRUE(social->IsInitialized());
    // The failed start reported no activation, so the count is one after two starts.
    EXPECT_EQ(Sdk::SocialLogin::activationCount(), 1);
    Sdk::SocialLogin::Reset();
}

}  // namespace
}  // namespace ServicesTest
