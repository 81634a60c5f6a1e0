# Installs the icon set into ART with NPM, unless the version that the lock file names is there already.
set(package node_modules/@iconify-json/noto)

file(READ ${ART}/package-lock.json lock)
string(JSON wanted GET "${lock}" packages ${package} version)
if(EXISTS ${ART}/${package}/icons.json)
    file(READ ${ART}/${package}/package.json manifest)
    string(JSON installed GET "${manifest}" version)
endif()

if(NOT "${installed}" STREQUAL "${wanted}")
    execute_process(COMMAND ${NPM} ci --ignore-scripts --prefer-offline
                    WORKING_DIRECTORY ${ART} COMMAND_ERROR_IS_FATAL ANY)
endif()
