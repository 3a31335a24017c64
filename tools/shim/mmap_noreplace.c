/* Preloaded into the 32-bit Wine processes that qemu's user-mode emulation runs.
 *
 * qemu 7.2 treats mmap's MAP_FIXED_NOREPLACE as a mere hint: when the requested range is
 * taken it maps somewhere else and reports success. Wine relies on the kernel's meaning
 * (map exactly there or fail with EEXIST) for its fixed layout, and otherwise stops with
 * "failed to map the shared user data" or runs very slowly. This wrapper restores that
 * meaning: a MAP_FIXED_NOREPLACE mapping that did not land on the requested address is
 * undone and reported as EEXIST. Every other call goes through unchanged.
 *
 * Built without any 32-bit C headers (only the declarations below), see tools/lib/xp32.sh:
 *   gcc -m32 -fPIC -O2 -c mmap_noreplace.c && ld -m elf_i386 -shared ... libc.so.6
 */

typedef unsigned int size_t;
typedef long off_t;
typedef long long off64_t;

extern long syscall(long number, ...);
extern int *__errno_location(void);

#define MAP_FAILED ((void *)-1)
#define MAP_FIXED 0x10
#define MAP_FIXED_NOREPLACE 0x100000
#define SYS_munmap 91
#define SYS_mmap2 192
#define EINVAL 22
#define EEXIST 17
#define PAGE_MASK 4095ULL

/* The i386 mmap2 system call takes its offset in 4096-byte pages. */
static void *MapPages(void *addr, size_t length, int prot, int flags, int fd, off64_t offset)
{
    if ((unsigned long long)offset & PAGE_MASK || offset < 0 || (offset >> 12) > 0xffffffffLL) {
        *__errno_location() = EINVAL;
        return MAP_FAILED;
    }
    void *result = (void *)syscall(SYS_mmap2, addr, length, prot, flags, fd, (unsigned long)(offset >> 12));
    if (result != MAP_FAILED && (flags & (MAP_FIXED_NOREPLACE | MAP_FIXED)) == MAP_FIXED_NOREPLACE &&
        result != addr) {
        syscall(SYS_munmap, result, length);
        *__errno_location() = EEXIST;
        return MAP_FAILED;
    }
    return result;
}

__attribute__((visibility("default"))) void *mmap64(void *addr, size_t length, int prot, int flags, int fd, off64_t offset)
{
    return MapPages(addr, length, prot, flags, fd, offset);
}

__attribute__((visibility("default"))) void *mmap(void *addr, size_t length, int prot, int flags, int fd, off_t offset)
{
    return MapPages(addr, length, prot, flags, fd, offset);
}
