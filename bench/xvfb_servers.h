// xvfb_servers.h: the start-up bench's own X servers, one a screen size, so that the figures are the same anywhere.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

class XServers {
public:
    ~XServers() {
        for (const auto& [size, server] : m_servers) kill(server.pid, SIGTERM);
    }
    // The display of a server with one screen of that size, started on first use.
    std::string display(const std::string& size) {
        if (auto found = m_servers.find(size); found != m_servers.end()) return found->second.display;
        for (int number = 90; number < 160; ++number) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            if (std::filesystem::exists(socket)) continue;
            const std::string name = ":" + std::to_string(number);
            const std::string screen = size + "x24";
            pid_t pid = fork();
            if (pid == 0) {
                int devnull = open("/dev/null", O_WRONLY);
                dup2(devnull, STDERR_FILENO);
                dup2(devnull, STDOUT_FILENO);
                execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr);
                _exit(127);
            }
            for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            m_servers[size] = {pid, name};
            return name;
        }
        std::fprintf(stderr, "no free X display number\n");
        std::exit(1);
    }
    pid_t pid(const std::string& size) const { return m_servers.at(size).pid; }

private:
    struct Server {
        pid_t pid;
        std::string display;
    };
    std::map<std::string, Server> m_servers;
};

