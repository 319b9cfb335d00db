#pragma once
// Shared pieces of the services tests: a scene holding only the service objects, a subscriber
// of the reward event that records what it gets, a temporary directory, and a Java side that
// records the calls made to it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "scenes/Services.h"
#include "services/AdsManager.h"
#include "support/GameFixture.h"

namespace varno::test {

// A build index of our own: the service objects and nothing that subscribes to rewards.
constexpr int kServicesScene = 7;

inline void registerServicesScene(Engine& engine) {
    engine.registerScene(kServicesScene, [](Engine& e) { buildServices(e); });
}

// Records the reward indices it receives; `then` runs inside the handler after recording.
struct RewardProbe {
    std::vector<int> got;
    std::function<void()> then;

    void subscribe() {
        OnRewardUserEvent handler = [this](int index) {
            got.push_back(index);
            if (then) then();
        };
        AdsManager::OnRewardUserUpdate.add(this, std::move(handler));
    }
    void unsubscribe() { AdsManager::OnRewardUserUpdate.remove(this); }
};

inline std::vector<std::string> logLines() {
    return log::takeRecent();
}

inline bool contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/varno-services-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        EXPECT_NE(made, nullptr) << "mkdtemp failed";
        path_ = made ? made : "";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A Java side that answers every call and writes each one as a line: "findClass NAME",
// "callStatic #CLASS METHOD ARGS", "getStatic #CLASS FIELD", "call #OBJECT METHOD ARGS",
// "release #REF". References are numbered in the order they are handed out. `failOn` names a
// method or field whose call throws.
class RecordingJavaBridge final : public JavaBridge {
public:
    explicit RecordingJavaBridge(std::vector<std::string>& calls) : calls_(calls) {}

    std::string failOn;

    bool available() const override { return true; }
    JavaRef findClass(const std::string& name) override {
        calls_.push_back("findClass " + name);
        return next();
    }
    JavaRef newObject(JavaRef javaClass, const std::vector<JavaValue>& args) override {
        calls_.push_back("newObject " + text(javaClass) + list(args));
        return next();
    }
    JavaValue callStatic(JavaRef javaClass, const std::string& method,
                         const std::vector<JavaValue>& args) override {
        record("callStatic " + text(javaClass) + " " + method + list(args), method);
        return next();
    }
    JavaValue getStatic(JavaRef javaClass, const std::string& field) override {
        record("getStatic " + text(javaClass) + " " + field, field);
        return next();
    }
    JavaValue call(JavaRef object, const std::string& method,
                   const std::vector<JavaValue>& args) override {
        record("call " + text(object) + " " + method + list(args), method);
        return {};
    }
    void release(JavaRef ref) override { calls_.push_back("release " + text(ref)); }

private:
    JavaRef next() { return JavaRef{++handed_}; }
    void record(std::string line, const std::string& name) {
        calls_.push_back(std::move(line));
        if (name == failOn) throw JavaError("java.lang.IllegalStateException: " + name);
    }
    static std::string text(JavaRef ref) { return "#" + std::to_string(ref.id); }
    static std::string list(const std::vector<JavaValue>& args) {
        std::string s;
        for (const JavaValue& a : args) {
            if (const auto* str = std::get_if<std::string>(&a))
                s += " \"" + *str + "\"";
            else if (const auto* ref = std::get_if<JavaRef>(&a))
                s += " " + text(*ref);
            else
                s += " null";
        }
        return s;
    }

    std::vector<std::string>& calls_;
    std::int64_t handed_ = 0;
};

}  // namespace varno::test
