# Debian's source packages, fetched with apt into a cache: sourced by the
# scripts that build libraries from them (scripts/web-deps). Expects:
#   cache        the cache folder (holds apt/ and sources/)
#   refresh_now  1 to refresh the package lists now, not once a day
#   say, die     to report
# and defines refresh_source_lists, and fetch PACKAGE, which prints
# "VERSION complete|upstream" with the files left in $cache/sources/.

### Debian's source packages ##################################################

# apt with a list of its own: the system's Debian sources as deb-src, with
# their own package lists and cache, so the system's binary lists stay as
# they are.
apt=$cache/apt
apt_opts=(
  -o "Dir::Etc::SourceList=$apt/etc/sources.list"
  -o "Dir::Etc::SourceParts=$apt/etc/sources.list.d"
  -o "Dir::State::Lists=$apt/lists"
  -o "Dir::Cache=$apt/cache"
  -o "APT::Sandbox::User=root"
)

# The system's sources that point at a Debian archive, turned into deb-src.
write_source_list() {
  local dir=$1 file
  rm -rf "$dir" && mkdir -p "$dir/sources.list.d"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk '{ sub(/#.*/, "") }
         $1 == "deb" {
           uri = ($2 ~ /^\[/) ? "" : $2
           for (i = 2; uri == "" && i <= NF; i++) if ($i ~ /\]$/) uri = $(i + 1)
           if (uri ~ /debian/) { sub(/^[ \t]*deb[ \t]/, "deb-src "); print }
         }' "$file"
  done >"$dir/sources.list"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         {
           n = split($0, line, "\n"); types = ""; uris = ""; on = 1; out = ""
           for (i = 1; i <= n; i++) {
             if (line[i] ~ /^Types:/) types = line[i]
             if (line[i] ~ /^URIs:/) uris = line[i]
             if (tolower(line[i]) ~ /^enabled:[ \t]*no/) on = 0
           }
           if (!on || types !~ /[ \t]deb([ \t]|$)/ || uris !~ /debian/) next
           for (i = 1; i <= n; i++) {
             if (line[i] ~ /^#/) continue
             out = out (line[i] ~ /^Types:/ ? "Types: deb-src" : line[i]) "\n"
           }
           print out
         }' "$file" >"$dir/sources.list.d/$(basename "$file")"
  done
}

refresh_source_lists() {
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  write_source_list "$apt/etc.new"
  local stale=0
  if ! diff -r "$apt/etc.new" "$apt/etc" >/dev/null 2>&1; then
    rm -rf "${apt:?}/etc" && mv "$apt/etc.new" "$apt/etc"
    stale=1
  else
    rm -rf "$apt/etc.new"
  fi
  [ -f "$apt/updated" ] || stale=1
  [ -z "$(find "$apt/updated" -mmin +1440 2>/dev/null)" ] || stale=1
  [ "${refresh_now:-0}" = 1 ] && stale=1
  [ $stale -eq 1 ] || return 0
  grep -rqs '' "$apt/etc" || die "no Debian archive among the system's apt sources"
  say "refreshing the source package lists"
  if apt-get "${apt_opts[@]}" -q update >"$apt/update.log" 2>&1; then
    touch "$apt/updated"
  elif [ -f "$apt/updated" ]; then
    say "could not refresh the source package lists (see $apt/update.log); using the old ones"
  else
    cat "$apt/update.log" >&2
    die "could not fetch the source package lists"
  fi
}

# Every version of a source package that the lists know, newest first.
versions_of() {
  local v w sorted=() i
  while read -r v; do
    for ((i = 0; i < ${#sorted[@]}; i++)); do
      dpkg --compare-versions "$v" gt "${sorted[i]}" && break
    done
    sorted=("${sorted[@]:0:i}" "$v" "${sorted[@]:i}")
  done < <(apt-cache "${apt_opts[@]}" showsrc --only-source "$1" 2>/dev/null |
           sed -n 's/^Version: //p' | sort -u)
  for w in "${sorted[@]}"; do echo "$w"; done
}

# The upstream tarball among a source package's files, if one came.
upstream_tarball() {
  find "$1" -maxdepth 1 -name '*.orig.tar.*' ! -name '*.asc' | head -n1
}

# Downloads one version into the cache, once: a full source package is
# marked .complete; one that came only in part (a file of it answered 404,
# as some security uploads do) is marked .partial and tried again after
# the next refresh of the lists.
download() {
  local package=$1 version=$2 dir=$3
  if [ -f "$dir/.complete" ]; then return 0; fi
  if [ -f "$dir/.partial" ] && [ ! "$apt/updated" -nt "$dir/.partial" ]; then return 0; fi
  say "downloading $package $version"
  rm -rf "$dir.tmp" && mkdir -p "$dir.tmp"
  if (cd "$dir.tmp" && apt-get "${apt_opts[@]}" -q source --download-only \
        "$package=$version") >"$dir.tmp/.download.log" 2>&1; then
    touch "$dir.tmp/.complete"
  else
    touch "$dir.tmp/.partial"
  fi
  rm -rf "$dir" && mv "$dir.tmp" "$dir"
}

# Picks the version to build: the newest whose whole source package
# downloads; failing that, the newest whose upstream tarball does. Prints
# "VERSION complete|upstream" and leaves the files in the cache.
fetch() {
  local package=$1 version dir fallback=""
  local versions
  versions=$(versions_of "$package")
  [ -n "$versions" ] || die "no source package $package in the lists"
  for version in $versions; do
    dir=$cache/sources/${package}_${version//:/%3a}
    download "$package" "$version" "$dir"
    if [ -f "$dir/.complete" ]; then echo "$version complete"; return; fi
    if [ -z "$fallback" ] && [ -n "$(upstream_tarball "$dir")" ]; then
      fallback=$version
    fi
  done
  [ -n "$fallback" ] || die "could not download any version of $package (see $cache/sources/${package}_*/.download.log)"
  echo "$fallback upstream"
}
