#!/bin/sh
# scripts/setup installs the Build-Depends of debian/control as dpkg reads them for this
# machine's architecture: for the app, those not restricted to builds that run the tests
# (nocheck), but debhelper's; with --test, every one. Checked on the project's own control and
# on a fixture with the forms an entry can take.
#   setup-installs-build-depends.sh SOURCE_DIR FIXTURE_CONTROL
set -eu
source=$1
fixture=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# dpkg's reading: the package of each entry (the first of alternatives) that holds under the
# build profiles given, one a line.
dpkg_reads() {
  perl -MDpkg::Control::Info -MDpkg::Deps -MDpkg::Arch=get_host_arch -e '
    my ($control, @profiles) = @ARGV;
    my $field = Dpkg::Control::Info->new($control)->get_source->{"Build-Depends"};
    my $deps = deps_parse($field, build_dep => 1, reduce_restrictions => 1, reduce_arch => 1,
                          host_arch => get_host_arch(), build_profiles => \@profiles);
    for my $dep ($deps->get_deps) {
      my ($first) = $dep->isa("Dpkg::Deps::OR") ? $dep->get_deps : ($dep);
      print $first->{package}, "\n";
    }' "$@"
}

status=0
# Compares what scripts/setup in tree $1 lists with what dpkg reads there; keeps what --test
# adds beyond the Build-Depends as $2.extra.
check() {
  tree=$1
  control="$tree/debian/control"
  { echo build-essential; dpkg_reads "$control" nocheck | grep -vx debhelper-compat; } |
    sort -u >"$scratch/app.expected"
  sh "$tree/scripts/setup" --list | sort -u >"$scratch/app.listed"
  if ! cmp -s "$scratch/app.expected" "$scratch/app.listed"; then
    echo "FAIL: $control: scripts/setup lists for the app (+) where dpkg reads (-):"
    diff "$scratch/app.expected" "$scratch/app.listed" | grep '^[<>]' | sed 's/^</-/; s/^>/+/'
    status=1
  fi
  # --test adds tools of its own beyond the Build-Depends: the same ones whatever the control.
  { echo build-essential; dpkg_reads "$control" | sed 's/^debhelper-compat$/debhelper/'; } |
    sort -u >"$scratch/test.expected"
  sh "$tree/scripts/setup" --list --test | sort -u >"$scratch/test.listed"
  lacking=$(comm -23 "$scratch/test.expected" "$scratch/test.listed")
  if [ -n "$lacking" ]; then
    echo "FAIL: $control: scripts/setup --test lacks:" $lacking
    status=1
  fi
  comm -13 "$scratch/test.expected" "$scratch/test.listed" >"$scratch/$2.extra"
}

check "$source" project
mkdir -p "$scratch/fixture/scripts" "$scratch/fixture/debian"
cp "$source/scripts/setup" "$scratch/fixture/scripts/"
cp "$fixture" "$scratch/fixture/debian/control"
check "$scratch/fixture" fixture
if ! cmp -s "$scratch/project.extra" "$scratch/fixture.extra"; then
  echo "FAIL: scripts/setup --test adds other packages for the fixture (+) than for the project (-):"
  diff "$scratch/project.extra" "$scratch/fixture.extra" | grep '^[<>]' | sed 's/^</-/; s/^>/+/'
  status=1
fi
exit $status
