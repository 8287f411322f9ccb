// SPDX-License-Identifier: MIT
// The entry point of the static x86-64 Linux executable. It runs before the
// C library's start-up, which under a tight RLIMIT_AS or RLIMIT_DATA fails
// before main can say "Not Enough Memory": it cannot place the thread block
// and exits 127 with a message on standard error, or the malloc for its
// shared-object search paths fails and the error path that would report it
// dereferences a null name.
//
// Nothing is relocated yet and there is no thread block, so the code uses
// only position-relative addresses and raw system calls, and hands _start
// the stack and %rdx as the kernel left them. It maps the address space the
// run needs, private and writable but without swap reservation, which counts
// against both limits as the heap will and commits nothing, and unmaps it at
// once. If that fails, it writes the message as main would and exits 0.
//
// The size, measured as VmPeak less VmSize at the first instruction: 288 KiB
// for a complete run and a failure run alike, 136 KiB of it the start-up's
// (glibc 2.36 and its 128 KiB malloc top pad); the stack stays within the
// 128 KiB the kernel gives it. 32 KiB more cover a program path of up to
// PATH_MAX, which the start-up copies. Two variables make the start-up take
// more: LD_LIBRARY_PATH, up to 24 bytes per byte (a record per directory,
// worst for two-letter names) and for each $ORIGIN a copy of the program's
// directory (3 KiB each for one of 3.9 KB), and GLIBC_TUNABLES, copied to
// fresh pages. Each such variable adds 8 KiB, 32 bytes per byte of its value
// and 8 KiB per '$'.

#if !defined(__x86_64__) || !defined(__linux__)
#error "This entry point is for x86-64 Linux only"
#endif

#if defined(__CET__) && (__CET__ & 1)
#define ZPTI_ENTRY_BRANCH_TARGET "endbr64\n"
#else
#define ZPTI_ENTRY_BRANCH_TARGET ""
#endif

asm(R"(
  .pushsection .text
  .p2align 4
  .globl zpti_entry
  .hidden zpti_entry
  .type zpti_entry, @function
zpti_entry:
)" ZPTI_ENTRY_BRANCH_TARGET R"(
  mov %rdx, %r12                     # the kernel's exit hook, for _start
  mov (%rsp), %rax                   # argc
  lea 16(%rsp,%rax,8), %rbx          # the environment, after argv and its null
  mov $(320 * 1024), %r13d           # the run's address space, grown below
.Lzpti_next_variable:
  mov (%rbx), %rdi
  test %rdi, %rdi
  jz .Lzpti_probe
  add $8, %rbx
  lea .Lzpti_library_path(%rip), %rsi
  call .Lzpti_weigh
  lea .Lzpti_tunables(%rip), %rsi
  call .Lzpti_weigh
  jmp .Lzpti_next_variable

# If the variable at %rdi is named as at %rsi ("NAME="), adds what the
# start-up takes for it to %r13. Keeps %rdi.
.Lzpti_weigh:
  mov %rdi, %r8
1:
  movzbl (%rsi), %eax
  test %eax, %eax
  jz 2f
  cmp %al, (%r8)
  jne 4f
  inc %rsi
  inc %r8
  jmp 1b
2:
  add $8192, %r13
3:
  movzbl (%r8), %eax
  test %eax, %eax
  jz 4f
  add $32, %r13
  inc %r8
  cmp $0x24, %eax                    # '$'
  jne 3b
  add $8192, %r13
  jmp 3b
4:
  ret

.Lzpti_probe:
  mov $9, %eax                       # mmap
  xor %edi, %edi
  mov %r13, %rsi
  mov $3, %edx                       # PROT_READ | PROT_WRITE
  mov $0x4022, %r10d                 # MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE
  mov $-1, %r8
  xor %r9d, %r9d
  syscall
  cmp $-4095, %rax
  jae .Lzpti_short
  mov %rax, %rdi
  mov $11, %eax                      # munmap, of the length still in %rsi
  syscall
  mov %r12, %rdx
  jmp _start

# Writes the message as DescriptorSink does: after partial writes and
# interruptions it goes on, a non-blocking descriptor is waited on, and any
# other error drops the rest.
.Lzpti_short:
  lea .Lzpti_message(%rip), %rsi
  mov $(.Lzpti_message_end - .Lzpti_message), %edx
.Lzpti_write:
  mov $1, %eax                       # write
  mov $1, %edi
  syscall
  cmp $-4, %rax                      # EINTR
  je .Lzpti_write
  cmp $-11, %rax                     # EAGAIN
  je .Lzpti_wait
  test %rax, %rax
  jle .Lzpti_exit
  add %rax, %rsi
  sub %rax, %rdx
  jnz .Lzpti_write
.Lzpti_exit:
  mov $231, %eax                     # exit_group
  xor %edi, %edi
  syscall
.Lzpti_wait:
  mov %rsi, %r14
  mov %rdx, %r15
  movabs $0x0000000400000001, %rax   # struct pollfd: descriptor 1, POLLOUT
  push %rax
1:
  mov $7, %eax                       # poll
  mov %rsp, %rdi
  mov $1, %esi
  mov $-1, %edx
  syscall
  cmp $-4, %rax                      # EINTR
  je 1b
  pop %rcx
  test %rax, %rax
  js .Lzpti_exit
  mov %r14, %rsi
  mov %r15, %rdx
  jmp .Lzpti_write
  .size zpti_entry, . - zpti_entry
  .popsection

  .pushsection .rodata
.Lzpti_message:
  .ascii "Not Enough Memory"
.Lzpti_message_end:
.Lzpti_library_path:
  .asciz "LD_LIBRARY_PATH="
.Lzpti_tunables:
  .asciz "GLIBC_TUNABLES="
  .popsection
)");
