# SPDX-License-Identifier: MIT
# Sourced by the CI and benchmark scripts: installs, with apt-get, those of
# the packages named that this machine does not have yet. Scripts that run
# at once take turns here, and wait for a dpkg that someone else runs.
install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    (
      flock 8
      export DEBIAN_FRONTEND=noninteractive
      apt-get -o DPkg::Lock::Timeout=600 update -q
      apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
    ) 8>/var/lock/zpti-install-missing.lock
  fi
}
