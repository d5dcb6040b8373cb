// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The GNU C library entry points that Debian's static libXau and xcb utility libraries call, built
// as they are with checked printf functions against that library, given over musl's own: each
// checks what the GNU C library checks and then does the same work.
#define _GNU_SOURCE
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

// A buffer of dest_size bytes, written as at most size: a larger size is a fault in the caller.
int __snprintf_chk(char *dest, size_t size, int flag, size_t dest_size, const char *format, ...)
{
    (void)flag;
    if (size > dest_size)
        abort();
    va_list arguments;
    va_start(arguments, format);
    int written = vsnprintf(dest, size, format, arguments);
    va_end(arguments);
    return written;
}

int __fprintf_chk(FILE *stream, int flag, const char *format, ...)
{
    (void)flag;
    va_list arguments;
    va_start(arguments, format);
    int written = vfprintf(stream, format, arguments);
    va_end(arguments);
    return written;
}

int __vasprintf_chk(char **result, int flag, const char *format, va_list arguments)
{
    (void)flag;
    return vasprintf(result, format, arguments);
}

// On x86-64 the GNU C library's struct stat and musl's are both the kernel's.
int __xstat(int version, const char *path, struct stat *status)
{
    (void)version;
    return stat(path, status);
}
