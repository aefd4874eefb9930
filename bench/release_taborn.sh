# Sourced by the whole-process benchmark scripts: builds the Release program (VARNO_JOBS jobs,
# default 4) and gives them `exe`, the tax year (`year`, `yy`), the developer access word (`word`)
# and a scratch folder removed at exit, with a settings folder whose first-run marker is set so
# that no run opens the notes of what is new.
build=${BUILD:-build-rel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNO_TESTS=OFF -DVARNO_BENCH=ON >/dev/null
cmake --build "$build" -j "${VARNO_JOBS:-4}" --target taborn >/dev/null
exe="$(pwd)/$build/bin/taborn"
year=$(sed -n "s/.*kTaxYear = \([0-9]*\);/\1/p" src/shell/tax_year.h)
yy=${year:2:2}
word=$(sed -n 's/^ACCESSWORD=//p' data/developer.ini | tr -d '\r' | head -n 1)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
settings="$scratch/settings"
mkdir -p "$settings/varno" "$scratch/work"
printf '"Hello World %s"\r\n' "$year" >"$settings/varno/VARNO$yy.int"
export XDG_CONFIG_HOME="$settings" HOME="$scratch/work"
