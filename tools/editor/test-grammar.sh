#!/usr/bin/env bash
# Runs the grammar's annotated samples (tests/*.txt) through vscode-tmgrammar-test from the npm
# registry, installed once into TOOLS_DIR (default: .tools beside this script). Exits 77, which
# ctest counts as skipped, when npm is not installed or cannot fetch the tool (offline), unless
# VELMORA_REQUIRE_EDITOR_TESTS is set (CI), which makes that a failure.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tools=${1:-$here/.tools}
version=0.1.3
bin=$tools/node_modules/.bin/vscode-tmgrammar-test
skip() {
  if [ -n "${VELMORA_REQUIRE_EDITOR_TESTS:-}" ]; then
    echo "editor grammar test: $1" >&2
    exit 1
  fi
  echo "editor grammar test skipped: $1"
  exit 77
}
if [ ! -x "$bin" ]; then
  command -v npm >/dev/null 2>&1 || skip "npm is not installed (apt install npm to run it)"
  mkdir -p "$tools"
  npm install --prefix "$tools" --no-audit --no-fund --loglevel=error "vscode-tmgrammar-test@$version" ||
    skip "npm could not install vscode-tmgrammar-test@$version"
fi
cd "$here" && "$bin" --grammar syntaxes/velmora-script.tmLanguage.json 'tests/*.txt'
