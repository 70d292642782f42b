#!/bin/sh
# The recipes of docs/many-machines.md, run with the engines themselves:
#  - the metrics pass promtool's check and are served by a real node_exporter from its textfile
#    directory, each series with the collector output's exact numbers;
#  - tessary-report's JSON as an executable Ansible local fact, read back by Ansible's setup module.
# Usage: fleet_recipes_test.sh <tessary-report> <collector output fixture>
set -eu
report=$1
fixture=$2
work=$(mktemp -d)
exporter=""
cleanup() {
    [ -z "$exporter" ] || kill "$exporter" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The fixture with names that need escaping: quotes, a backslash, a line break.
python3 - "$fixture" "$work/input.json" <<'EOF'
import json, sys
facts = json.load(open(sys.argv[1], encoding="utf-8-sig"))
facts["disks"][-1]["model"] = 'Archive "B" \\ 2'
facts["volumes"][-1]["letter"] = 'E:\ntessary_forged 1'
json.dump(facts, open(sys.argv[2], "w", encoding="utf-8"), ensure_ascii=False)
EOF
fixture=$work/input.json

# The textfile collector reads *.prom files; the metrics are written whole by --output.
mkdir "$work/textfiles"
"$report" --input "$fixture" --format openmetrics --output "$work/textfiles/tessary.prom"
promtool check metrics <"$work/textfiles/tessary.prom" || fail "promtool check metrics"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
prometheus-node-exporter --web.listen-address="127.0.0.1:$port" --collector.disable-defaults \
    --collector.textfile --collector.textfile.directory="$work/textfiles" \
    >"$work/exporter.log" 2>&1 &
exporter=$!
scraped=""
for _ in $(seq 100); do
    if curl -sf "http://127.0.0.1:$port/metrics" >"$work/metrics"; then
        scraped=yes
        break
    fi
    sleep 0.1
done
[ -n "$scraped" ] || { cat "$work/exporter.log" >&2; fail "node_exporter did not answer"; }

# What the exporter serves, against the fixture's own numbers and texts.
python3 - "$fixture" "$work/metrics" <<'EOF' || fail "node_exporter's series differ from the input"
import json, re, sys
facts = json.load(open(sys.argv[1], encoding="utf-8-sig"))
series = {}
for line in open(sys.argv[2], encoding="utf-8"):
    if line.startswith("#"):
        continue
    name_labels, value = line.rsplit(" ", 1)
    series[name_labels] = float(value)
def label(text):
    return text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\ufffd")
def check(key, expected):
    if series.get(key) != expected:
        sys.exit(f"{key}: served {series.get(key)}, expected {expected}")
check("node_textfile_scrape_error", 0)
check("tessary_cpu_cores", facts["cpu"]["cores"])
check("tessary_cpu_threads", facts["cpu"]["threads"])
check("tessary_cpu_clock_hertz", facts["cpu"]["clock"] * 1e6)
check("tessary_memory_installed_bytes", facts["ram"]["total"])
for i, disk in enumerate(facts["disks"]):
    # The exporter serves the labels sorted by name.
    check(f'tessary_disk_size_bytes{{device="{label(disk.get("device", ""))}",'
          f'disk="{label(disk["model"])}",index="{i}"}}', disk["size"])
for volume in facts["volumes"]:
    labels = f'device="{label(volume.get("device", ""))}",volume="{label(volume["letter"])}"'
    check(f'tessary_volume_size_bytes{{{labels}}}', volume["size"])
    check(f'tessary_volume_free_bytes{{{labels}}}', volume["free"])
info = [key for key in series if key.startswith("tessary_info{")]
if len(info) != 1 or f'os="{label(facts["os"]["caption"])}"' not in info[0]:
    sys.exit(f"tessary_info: {info}")
if any("forged" in key.split("{")[0] for key in series):
    sys.exit("a label value made a series of its own")
EOF

# Ansible runs every executable *.fact in its fact path and reads its output as JSON.
mkdir "$work/facts.d"
cat >"$work/facts.d/tessary.fact" <<EOF
#!/bin/sh
exec "$report" --input "$fixture" --format json
EOF
chmod +x "$work/facts.d/tessary.fact"
ANSIBLE_LOCALHOST_WARNING=false ANSIBLE_INVENTORY_UNPARSED_WARNING=false \
    ANSIBLE_HOME="$work/ansible" ANSIBLE_LOCAL_TEMP="$work/ansible/tmp" \
    ansible localhost -c local -m setup -a "filter=ansible_local fact_path=$work/facts.d" \
    >"$work/ansible.out" || { cat "$work/ansible.out" >&2; fail "ansible setup"; }
python3 - "$fixture" "$work/ansible.out" <<'EOF' || fail "Ansible's local fact differs from the input"
import json, sys
facts = json.load(open(sys.argv[1], encoding="utf-8-sig"))
text = open(sys.argv[2], encoding="utf-8").read()
answer = json.loads(text[text.index("{"):])
local = answer["ansible_facts"]["ansible_local"]["tessary"]
if local != facts:
    sys.exit(f"ansible_local.tessary is {local}")
EOF
echo "promtool, node_exporter and Ansible read the inventory"
