/* The least a program can do to tell what tessary-report tells on Linux: read the kernel files
 * the collector reads (the system's name, the processor, the memory and its blocks, the PCI
 * devices' classes, the disks, the mount table), ask every mounted device's file system its
 * size, and print a line for each. No parsing, no words, no history: what tessary-report costs
 * beyond this is its own. */
#include <dirent.h>
#include <stdio.h>
#include <string.h>
#include <sys/statfs.h>

static char buffer[1 << 20];

static size_t slurp(const char* path) {
    FILE* file = fopen(path, "r");
    size_t size = file ? fread(buffer, 1, sizeof buffer - 1, file) : 0;
    if (file)
        fclose(file);
    buffer[size] = '\0';
    return size;
}

/* Every entry of `folder`, and with `file` the size of that file in each. */
static void readEach(const char* folder, const char* file) {
    DIR* dir = opendir(folder);
    for (struct dirent* entry; dir && (entry = readdir(dir));) {
        char path[512];
        snprintf(path, sizeof path, "%s/%s/%s", folder, entry->d_name, file ? file : "");
        if (entry->d_name[0] != '.' && (!file || slurp(path)))
            printf("%s: %zu\n", path, strlen(buffer));
    }
    if (dir)
        closedir(dir);
}

int main(void) {
    static const char* const files[] = {
        "/etc/os-release",       "/proc/sys/kernel/osrelease",
        "/proc/sys/kernel/arch", "/proc/cpuinfo",
        "/proc/zoneinfo",        "/sys/devices/system/memory/block_size_bytes"};
    for (size_t i = 0; i < sizeof files / sizeof *files; ++i)
        printf("%s: %zu bytes\n", files[i], slurp(files[i]));
    readEach("/sys/devices/system/cpu", NULL);
    readEach("/sys/devices/system/memory", NULL);
    readEach("/sys/bus/pci/devices", "class");
    readEach("/sys/block", "size");
    slurp("/proc/self/mountinfo");
    for (char* line = strtok(buffer, "\n"); line; line = strtok(NULL, "\n")) {
        char point[512], source[512];
        const char* rest = strstr(line, " - ");
        struct statfs sizes;
        if (sscanf(line, "%*s %*s %*s %*s %511s", point) == 1 && rest &&
            sscanf(rest, " - %*s %511s", source) == 1 && strncmp(source, "/dev/", 5) == 0 &&
            statfs(point, &sizes) == 0)
            printf("%s: %llu of %llu\n", point, (unsigned long long)sizes.f_bavail * sizes.f_bsize,
                   (unsigned long long)sizes.f_blocks * sizes.f_bsize);
    }
    return 0;
}
