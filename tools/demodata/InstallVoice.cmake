cmake_policy(VERSION 3.25)
# cmake -DFROM=<built archive> -DTO=<tree archive> -DOTHER=<the other kind's tree archive> -P InstallVoice.cmake
# A voice's sound archive into the tree; the other kind's archive goes, so that a switch
# between Ogg and wave builds never leaves both (the player would take the wave archive).
file(REMOVE "${OTHER}")
get_filename_component(folder "${TO}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${FROM}" "${TO}")
