#include "platform/output.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "platform/code_page.h"
#include "platform/paths.h"
#include "platform/posix.h"
#include "platform/terminal.h"
#include "platform/text.h"

namespace pins {
namespace {

constexpr std::size_t kMostHeld = 32 << 10;

// A printer that takes nothing for this long has stalled, and the printout is a device error.
constexpr std::chrono::seconds kPrinterPatience(30);

Descriptor ScratchFile() { return Descriptor(memfd_create("pintally", MFD_CLOEXEC)); }

class FileOutput : public Output {
 public:
  explicit FileOutput(Descriptor file,
                      std::optional<std::chrono::milliseconds> patience = std::nullopt)
      : file_(std::move(file)), patience_(patience) {}

 private:
  Error Deliver(std::string_view text) override {
    return WriteAll(file_.number(), text, patience_);
  }
  Error Finish() override { return file_.SyncAndClose(); }

  Descriptor file_;
  std::optional<std::chrono::milliseconds> patience_;
};

class ScreenOutput : public Output {
  Error Deliver(std::string_view text) override {
    WriteOrdinary(text);
    return Error::None;
  }
};

// Gathers the whole printout, then hands it to `lp`.
class PrintJob : public Output {
  Error Deliver(std::string_view text) override {
    return WriteAll(spool_.number(), ToUtf8(text, "\f"));
  }

  Error Finish() override {
    const int spool = spool_.number();
    off_t size = lseek(spool, 0, SEEK_CUR);
    // CUPS's text filter starts a page at every form feed, so the last one would add an empty page.
    char last = 0;
    if (size > 0 && pread(spool, &last, 1, size - 1) == 1 && last == '\f') --size;
    if (size == 0) return Error::None;
    if (ftruncate(spool, size) != 0) return SystemError();
    lseek(spool, 0, SEEK_SET);
    const Descriptor chatter = ScratchFile();
    // At 12 characters and 7 lines to the inch, 80 columns and 66 lines fit between these margins
    // on Letter and on A4.
    const int status = Run({.words = {"lp", "-t", "Pintally", "-o", "document-format=text/plain",
                                      "-o", "cpi=12", "-o", "lpi=7", "-o", "page-left=45", "-o",
                                      "page-right=18", "-o", "page-top=36", "-o", "page-bottom=36"},
                            .input = spool_.number(),
                            .output = chatter.number(),
                            .patience = kPrinterPatience});
    if (status < 0) return Error::NoDevice;
    return status == 0 ? Error::None : Error::Device;
  }

  Descriptor spool_ = ScratchFile();
};

// `lpstat -d` succeeds even when there is none, so its answer has to be read.
bool HasDefaultDestination() {
  const Descriptor nothing = ScratchFile();
  const Descriptor answer = ScratchFile();
  const int status = Run({.words = {"lpstat", "-d"},
                          .settings = {"LC_ALL=C"},
                          .input = nothing.number(),
                          .output = answer.number(),
                          .patience = kPrinterPatience});
  std::array<char, 256> text{};
  return status == 0 && pread(answer.number(), text.data(), text.size() - 1, 0) > 0 &&
         Contains(text.data(), "default destination: ");
}

OpenedOutput OpenPrinterDevice(const std::string& native_path) {
  // A printer that is switched off must not hold up the open; a busy one may hold up a write, but
  // not for ever.
  constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  Descriptor device(open(native_path.c_str(), kFlags, 0666));
  if (!device) return SystemError() == Error::Denied ? Error::Denied : Error::NoDevice;
  return {std::make_unique<FileOutput>(std::move(device), kPrinterPatience)};
}

}  // namespace

void Output::Write(std::string_view text) {
  held_ += text;
  if (held_.size() >= kMostHeld) Flush();
}

void Output::Flush() {
  if (!Failed(error_) && !held_.empty()) error_ = Deliver(held_);
  held_.clear();
}

Error Output::Close() {
  Flush();
  if (!Failed(error_)) error_ = Finish();
  return error_;
}

OpenedOutput OpenFileOutput(std::string_view path) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  Result<Descriptor> file = OpenRegularFile(*native, O_WRONLY | O_APPEND | O_CREAT);
  if (!file) return file.error();
  return {std::make_unique<FileOutput>(std::move(*file))};
}

OpenedOutput OpenPrinter() {
  const std::string device = Environment("PINTALLY_PRINTER");
  if (!device.empty()) return OpenPrinterDevice(device);
  if (!HasDefaultDestination()) return Error::NoDevice;
  return {std::make_unique<PrintJob>()};
}

OpenedOutput OpenScreenOutput() {
  ClearOrdinary();
  return {std::make_unique<ScreenOutput>()};
}

}  // namespace pins
