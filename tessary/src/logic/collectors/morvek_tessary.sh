#!/bin/sh
# Tessary inventory collector for Linux.
# Usage: sh morvek_tessary.sh <out-path>
# Writes one line of JSON describing this machine to <out-path>.
#
# The program waits for this script, so it starts as few processes as it can:
# the shell only expands globs, df supplies the file system sizes, and a single
# awk reads every /proc and /sys file and prints the JSON. Anything missing
# (containers, VMs without DMI, no GPU) becomes "", 0 or [].

set -u
umask 077

if [ $# -lt 1 ] || [ -z "$1" ]; then
    echo "usage: $0 <out-path>" >&2
    exit 2
fi
out=$1

# Older kernels lack /proc/sys/kernel/arch; only then is uname worth a process.
arch=
[ -r /proc/sys/kernel/arch ] || arch=$(uname -m 2>/dev/null)

# SMBIOS memory devices (type 17) are readable by root only, so od runs only
# when they are. Collected in instance order so modules come out slot by slot.
smbios=
dmi=/sys/firmware/dmi/entries
set --
i=0
while [ -e "$dmi/17-$i" ]; do
    [ -r "$dmi/17-$i/raw" ] && set -- "$@" "$dmi/17-$i/raw"
    i=$((i + 1))
done
[ $# -gt 0 ] && smbios=$(od -An -tu1 -v -- "$@" 2>/dev/null)

# df: -l keeps a dead network mount from hanging us; -P keeps each file system
# on one line with the mount point last (it may contain spaces). LC_ALL pins
# the output format whatever the user's locale; a UTF-8 one leaves non-ASCII
# mount points as they are.
# The awk program has only a BEGIN block: the @group arguments are never read
# as files, they just carry glob results into the program.
if LC_ALL=C.UTF-8 df -P -T -l -B1 2>/dev/null |
    LC_ALL=C tessary_arch=$arch tessary_smbios=$smbios awk '
function rd(f,   l) {
    l = ""
    if ((getline l < f) <= 0)
        l = ""
    close(f)
    return l
}
function exists(f,   l, r) {
    r = (getline l < f)
    close(f)
    return r >= 0
}
function trim(s) {
    sub(/^[ \t]+/, "", s)
    sub(/[ \t\r\n]+$/, "", s)
    return s
}
function num(s) {
    s = trim(s)
    return s ~ /^[0-9]+$/ ? s + 0 : 0
}
function int_(n) {
    return sprintf("%.0f", n)
}
function uevent(f, a,   l, p) {
    split("", a)
    while ((getline l < f) > 0)
        if ((p = index(l, "=")) > 1)
            a[substr(l, 1, p - 1)] = substr(l, p + 1)
    close(f)
}

# Tables for js(): control characters, quote and backslash, bytes >= 0x80.
function jsinit(   i, c) {
    for (i = 0; i < 256; i++) {
        c = sprintf("%c", i)
        ORD[c] = i
        if (i < 32) {
            CTL = CTL c
            ESC[c] = sprintf("\\u%04x", i)
        } else if (i > 127) {
            HIGH = HIGH c
        }
    }
    CTL = "[\"\\\\" CTL "]"
    HIGH = "[" HIGH "]"
    ESC["\""] = "\\\""; ESC["\\"] = "\\\\"
    ESC["\n"] = "\\n"; ESC["\t"] = "\\t"; ESC["\r"] = "\\r"
    ESC["\b"] = "\\b"; ESC["\f"] = "\\f"
    FFFD = sprintf("%c%c%c", 239, 191, 189)
}

# JSON string literal. Bytes that are not valid UTF-8 become U+FFFD first,
# because one stray byte from firmware would make the whole report unparsable.
function js(s,   o) {
    if (s ~ HIGH)
        s = utf8(s)
    o = ""
    while (match(s, CTL)) {
        o = o substr(s, 1, RSTART - 1) ESC[substr(s, RSTART, 1)]
        s = substr(s, RSTART + 1)
    }
    return "\"" o s "\""
}
function utf8(s,   o, n, i, c, k, need, lo, hi, ok) {
    o = ""
    n = length(s)
    i = 1
    while (i <= n) {
        c = ORD[substr(s, i, 1)]
        if (c < 128) {
            o = o substr(s, i, 1)
            i++
            continue
        }
        need = 0; lo = 128; hi = 191
        if (c >= 194 && c <= 223) need = 1
        else if (c == 224) { need = 2; lo = 160 }
        else if (c == 237) { need = 2; hi = 159 }
        else if (c >= 225 && c <= 239) need = 2
        else if (c == 240) { need = 3; lo = 144 }
        else if (c == 244) { need = 3; hi = 143 }
        else if (c >= 241 && c <= 243) need = 3
        ok = need > 0 && i + need <= n
        if (ok) {
            c = ORD[substr(s, i + 1, 1)]
            ok = c >= lo && c <= hi
        }
        for (k = 2; ok && k <= need; k++) {
            c = ORD[substr(s, i + k, 1)]
            ok = c >= 128 && c <= 191
        }
        if (ok) {
            o = o substr(s, i, need + 1)
            i += need + 1
        } else {
            o = o FFFD
            i++
        }
    }
    return o
}

# Shell-style value as os-release defines it: quotes removed, \ escapes undone.
function unquote(v,   o, q, c, i, n) {
    o = ""; q = ""
    n = length(v)
    for (i = 1; i <= n; i++) {
        c = substr(v, i, 1)
        if (q == SQ) {
            if (c == SQ) q = ""; else o = o c
        } else if (c == "\\" && i < n && (q == "" || index("\"\\$`", substr(v, i + 1, 1)))) {
            o = o substr(v, ++i, 1)
        } else if (q == "" && (c == "\"" || c == SQ)) {
            q = c
        } else if (q == "\"" && c == "\"") {
            q = ""
        } else {
            o = o c
        }
    }
    return o
}
function osrelease(f,   l, r, pretty, name) {
    pretty = name = ""
    while ((r = (getline l < f)) > 0) {
        l = trim(l)
        if (l ~ /^PRETTY_NAME=/)
            pretty = unquote(substr(l, 13))
        else if (l ~ /^NAME=/)
            name = unquote(substr(l, 6))
    }
    close(f)
    OSFOUND = r == 0
    return pretty != "" ? pretty : name
}

# Firmware dates come as MM/DD/YYYY; anything else is passed on untouched.
function isodate(s) {
    if (s ~ /^[0-9][0-9]\/[0-9][0-9]\/[0-9][0-9][0-9][0-9]$/)
        return substr(s, 7, 4) "-" substr(s, 1, 2) "-" substr(s, 4, 2)
    return s
}

# "0-3,8,10-11" -> 7
function countlist(s,   p, a, n, i, r) {
    r = 0
    n = split(s, p, ",")
    for (i = 1; i <= n; i++)
        if (split(p[i], a, "-") == 2)
            r += a[2] - a[1] + 1
        else if (p[i] ~ /^[0-9]+$/)
            r++
    return r
}

function hexid(s) {
    s = tolower(trim(s))
    sub(/^0x/, "", s)
    return s ~ /^[0-9a-f][0-9a-f][0-9a-f][0-9a-f]$/ ? s : ""
}
# Vendors are top-level lines, their devices follow indented by one tab.
function scanids(f, v, d,   l, r, vre, dre) {
    vre = "^" v "  "
    dre = "^\t" d "  "
    while ((r = (getline l < f)) > 0) {
        if (PV == "") {
            if (l ~ vre)
                PV = trim(substr(l, 7))
        } else if (l ~ dre) {
            PD = trim(substr(l, 8))
            break
        } else if (l ~ /^[0-9a-zA-Z]/) {
            break
        }
    }
    close(f)
    return r >= 0
}
function pciname(v, d) {
    if (v == "" || d == "")
        return ""
    PV = PD = ""
    if (!scanids("/usr/share/misc/pci.ids", v, d))
        scanids("/usr/share/hwdata/pci.ids", v, d)
    if (PV == "")
        return "PCI " v ":" d
    return PD == "" ? PV " (device " d ")" : PV " " PD
}

function le(b, p, off, bytes,   r, k) {
    r = 0
    for (k = bytes - 1; k >= 0; k--)
        r = r * 256 + b[p + off + k]
    return r
}
# SMBIOS type 17 (memory device) structures, back to back as od printed them.
function modules(s,   b, n, p, q, len, w, size, speed, o) {
    o = ""
    n = split(s, b)
    p = 1
    while (p + 3 <= n) {
        len = b[p + 1] + 0
        if (len < 4 || p + len - 1 > n)
            break
        if (b[p] == 17 && len >= 14 && (w = le(b, p, 12, 2)) != 0) {
            if (w == 65535)
                size = 0
            else if (w == 32767 && len >= 32)
                size = le(b, p, 28, 4) % 2147483648 * 1048576
            else if (w >= 32768)
                size = (w - 32768) * 1024
            else
                size = w * 1048576
            speed = len >= 23 ? le(b, p, 21, 2) : 0
            if (speed == 65535)
                speed = len >= 88 ? le(b, p, 84, 4) % 2147483648 : 0
            if (speed == 0 && len >= 34) {
                speed = le(b, p, 32, 2)
                if (speed == 65535)
                    speed = len >= 92 ? le(b, p, 88, 4) % 2147483648 : 0
            }
            o = o (o == "" ? "" : ",") "{\"size\":" int_(size) ",\"speed\":" int_(speed) "}"
        }
        # The formatted area is followed by its strings, ended by two NULs.
        q = p + len
        while (q + 1 <= n && !(b[q] == 0 && b[q + 1] == 0))
            q++
        p = q + 2
    }
    return o
}

# Local block-device file systems from `df -P -T` output (its header fails the
# number checks), each device once at its shortest mount point. The mount point
# is the rest of the line after the six leading columns, so spaces survive.
function volumes(f,   l, a, n, src, mp, nv, j, VOL, VMP, VSIZE, VFREE, o) {
    nv = 0
    while ((getline l < f) > 0) {
        n = split(l, a)
        if (n < 7 || a[3] !~ /^[0-9]+$/ || a[5] !~ /^[0-9]+$/)
            continue
        src = a[1]
        if (src !~ /^\/dev\// || src ~ /^\/dev\/loop/ || a[2] == "squashfs" || a[2] ~ /^fuse(\.|$)/)
            continue
        mp = l
        sub(/^[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +/, "", mp)
        if (src in VOL) {
            j = VOL[src]
            if (length(mp) >= length(VMP[j]))
                continue
        } else {
            j = VOL[src] = ++nv
        }
        VMP[j] = mp
        VSIZE[j] = a[3]
        VFREE[j] = a[5]
    }
    close(f)
    o = ""
    for (j = 1; j <= nv; j++)
        o = o (j > 1 ? "," : "") "{\"letter\":" js(VMP[j]) ",\"size\":" VSIZE[j] ",\"free\":" VFREE[j] "}"
    return o
}

BEGIN {
    jsinit()
    SQ = sprintf("%c", 39)

    g = ""
    for (i = 1; i < ARGC; i++)
        if (ARGV[i] ~ /^@/)
            g = ARGV[i]
        else
            L[g, ++N[g]] = ARGV[i]

    # Operating system
    caption = osrelease("/etc/os-release")
    if (!OSFOUND)
        caption = osrelease("/usr/lib/os-release")
    build = trim(rd("/proc/sys/kernel/osrelease"))
    arch = trim(rd("/proc/sys/kernel/arch"))
    if (arch == "")
        arch = trim(ENVIRON["tessary_arch"])

    # Processor. Fields of one processor block are committed together since
    # "physical id" and "core id" need not come in a fixed order.
    f = "/proc/cpuinfo"
    threads = mhz = 0
    pid = cid = ""
    while ((getline l < f) > 0) {
        p = index(l, ":")
        if (p == 0) {
            if (cid != "") CORE[pid, cid] = 1
            pid = cid = ""
            continue
        }
        k = substr(l, 1, p - 1)
        sub(/[ \t]+$/, "", k)
        v = trim(substr(l, p + 1))
        if (k == "processor") {
            if (cid != "") CORE[pid, cid] = 1
            pid = cid = ""
            threads++
        } else if (k == "physical id") {
            pid = v
        } else if (k == "core id") {
            cid = v
        } else if (k == "cpu MHz") {
            if (v + 0 > mhz) mhz = v + 0
        } else if (!(k in CPUKEY) && v != "") {
            CPUKEY[k] = v
        }
    }
    close(f)
    if (cid != "") CORE[pid, cid] = 1
    cpuname = ""
    split("model name|cpu model|Processor|uarch|cpu|Hardware", names, "|")
    for (i = 1; i <= 6 && cpuname == ""; i++)
        if (names[i] in CPUKEY)
            cpuname = CPUKEY[names[i]]
    if (threads == 0)
        threads = countlist(trim(rd("/sys/devices/system/cpu/online")))
    cores = 0
    for (k in CORE)
        cores++
    if (cores == 0) {
        for (i = 1; i <= N["@cpu"]; i++) {
            d = L["@cpu", i] "/topology/"
            s = trim(rd(d "core_cpus_list"))
            if (s == "")
                s = trim(rd(d "thread_siblings_list"))
            if (s != "" && !(s in SIB)) {
                SIB[s] = 1
                cores++
            }
        }
    }
    if (cores == 0)
        cores = threads
    clock = int(num(rd("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")) / 1000)
    if (clock == 0)
        clock = int(mhz + 0.5)

    # Memory
    total = 0
    f = "/proc/meminfo"
    while ((getline l < f) > 0)
        if (l ~ /^MemTotal:/) {
            split(l, a)
            total = num(a[2]) * 1024
            break
        }
    close(f)
    mods = modules(ENVIRON["tessary_smbios"])

    # Graphics: first display-class PCI function, the boot one if marked.
    gd = ""
    for (i = 1; i <= N["@pci"]; i++) {
        d = L["@pci", i]
        if (rd(d "/class") !~ /^0x03/)
            continue
        if (gd == "")
            gd = d
        if (trim(rd(d "/boot_vga")) == "1") {
            gd = d
            break
        }
    }
    gname = gdrv = ""
    if (gd != "") {
        gname = pciname(hexid(rd(gd "/vendor")), hexid(rd(gd "/device")))
        uevent(gd "/uevent", U)
        gdrv = U["DRIVER"]
    } else {
        # SoC graphics without PCI still show up as a DRM card.
        for (i = 1; i <= N["@drm"]; i++) {
            d = L["@drm", i]
            if (d !~ /\/card[0-9]+$/)
                continue
            uevent(d "/device/uevent", U)
            gdrv = U["DRIVER"]
            if (U["PCI_ID"] != "")
                gname = pciname(hexid(substr(U["PCI_ID"], 1, 4)), hexid(substr(U["PCI_ID"], 6, 4)))
            if (gname == "")
                gname = U["OF_COMPATIBLE_0"]
            if (gname == "")
                gname = gdrv
            if (gname == "") {
                gname = d
                sub(/.*\//, "", gname)
            }
            break
        }
    }
    if (gdrv != "") {
        ver = trim(rd("/sys/module/" gdrv "/version"))
        m = gdrv
        if (ver == "" && gsub(/-/, "_", m))
            ver = trim(rd("/sys/module/" m "/version"))
        if (ver != "")
            gdrv = gdrv " " ver
    }

    # Board and firmware
    dmi = "/sys/class/dmi/id/"
    bvendor = trim(rd(dmi "board_vendor"))
    bname = trim(rd(dmi "board_name"))
    biosver = trim(rd(dmi "bios_version"))
    biosdate = isodate(trim(rd(dmi "bios_date")))

    # Disks: whole devices backed by hardware. Virtual stacks (dm, md, nbd)
    # have no device link and would count the same capacity twice.
    disks = ""
    for (i = 1; i <= N["@block"]; i++) {
        d = L["@block", i]
        name = d
        sub(/.*\//, "", name)
        if (name ~ /^(loop|ram|zram)/ || name ~ /^mmcblk[0-9]+boot/)
            continue
        size = num(rd(d "/size")) * 512
        if (size == 0 || !exists(d "/device/uevent") || trim(rd(d "/hidden")) == "1")
            continue
        model = trim(rd(d "/device/model"))
        if (model == "") {
            model = trim(rd(d "/device/vendor"))
            if (model ~ /^0x[0-9a-fA-F]+$/)
                model = ""
        }
        if (model == "")
            model = name
        disks = disks (disks == "" ? "" : ",") "{\"model\":" js(model) ",\"size\":" int_(size) "}"
    }

    vols = volumes("-")

    printf "{\"os\":{\"caption\":%s,\"build\":%s,\"arch\":%s}", js(caption), js(build), js(arch)
    printf ",\"cpu\":{\"name\":%s,\"cores\":%s,\"threads\":%s,\"clock\":%s}", js(cpuname), int_(cores), int_(threads), int_(clock)
    printf ",\"ram\":{\"total\":%s,\"modules\":[%s]}", int_(total), mods
    printf ",\"gpu\":{\"name\":%s,\"driver\":%s}", js(gname), js(gdrv)
    printf ",\"board\":{\"manufacturer\":%s,\"product\":%s}", js(bvendor), js(bname)
    printf ",\"bios\":{\"version\":%s,\"date\":%s}", js(biosver), js(biosdate)
    printf ",\"disks\":[%s],\"volumes\":[%s]}\n", disks, vols
}' @block /sys/block/* @pci /sys/bus/pci/devices/* @drm /sys/class/drm/card* \
        @cpu /sys/devices/system/cpu/cpu[0-9]* >"$out"; then
    exit 0
fi
# awk prints the whole object at its very end, so a failure leaves no partial file worth
# keeping; the program then reports that nothing was written.
rm -f -- "$out"
exit 1
