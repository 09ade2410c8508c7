#include "platform/print/Printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/print/CairoOutput.h"

extern char** environ;

namespace print {

std::vector<std::string> lpArguments(const std::filesystem::path& file, const PrintJob& job) {
  std::vector<std::string> args{job.program};
  if (!job.printer.empty()) args.insert(args.end(), {"-d", job.printer});
  args.insert(args.end(), {"-n", std::to_string(job.copies < 1 ? 1 : job.copies)});
  if (!job.title.empty()) args.insert(args.end(), {"-t", job.title});
  args.insert(args.end(), {"--", file.string()});
  return args;
}

void printFile(const std::filesystem::path& file, const PrintJob& job) {
  std::vector<std::string> args = lpArguments(file, job);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int err[2];
  if (::pipe2(err, O_CLOEXEC) != 0) throw Error(std::string("No se pudo imprimir: ") + std::strerror(errno));
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, err[1], STDERR_FILENO);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0].c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(err[1]);
  if (rc != 0) {
    ::close(err[0]);
    throw Error("No se pudo ejecutar el programa de impresión \"" + job.program + "\": " + std::strerror(rc));
  }
  std::string output;
  char buf[512];
  for (;;) {
    ssize_t n = ::read(err[0], buf, sizeof buf);
    if (n > 0) output.append(buf, static_cast<std::size_t>(n));
    else if (n == 0 || errno != EINTR) break;
  }
  ::close(err[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    throw Error("La impresora no aceptó el trabajo" + (job.printer.empty() ? std::string() : " (" + job.printer + ")") +
                (output.empty() ? std::string(".") : ": " + output));
  }
}

void printDocument(const Document& doc, const PrintJob& job, const std::filesystem::path& scratchFolder) {
  static std::atomic<int> serial{0};
  std::filesystem::path pdf =
      scratchFolder / ("impresion-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".pdf");
  writePdf(doc, pdf);
  try {
    printFile(pdf, job);
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove(pdf, ec);
    throw;
  }
  std::error_code ec;
  std::filesystem::remove(pdf, ec);
}

}  // namespace print
