#pragma once

// libjpeg's errors turned into a jump back to the caller's setjmp, so that a broken picture is a
// failed call and never ends the program. Only C objects may live across that setjmp.

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace platform::jpeg {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] inline void onError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

inline void silence(j_common_ptr) {}

// Sets up `err` for `cinfo`: errors jump, messages are not printed.
inline jpeg_error_mgr* errorsThatJump(ErrorManager& err) {
    jpeg_error_mgr* mgr = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.output_message = silence;
    return mgr;
}

} // namespace platform::jpeg
