# The layers of the source tree: each folder may include from the folders listed for it and
# from nothing else, so dependencies point down only. The build gives each library a view of
# just these folders, and the test tests/layout checks every include against the same table.

# The views are made anew at each configure, so a use taken out of the table is gone too.
file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/include)

set(BRISEL_LAYERS
    common platform resources lang core terminal import registers reports export app
    ui ui/odbc ui/registers ui/import ui/reports ui/export brisel script script/ui)

set(BRISEL_USES_common common)
set(BRISEL_USES_platform common platform)
set(BRISEL_USES_resources resources)
set(BRISEL_USES_lang resources lang)
set(BRISEL_USES_core common platform resources core)
set(BRISEL_USES_terminal common platform resources core terminal)
set(BRISEL_USES_import common platform resources core terminal import)
set(BRISEL_USES_registers common platform resources core terminal registers)
set(BRISEL_USES_reports common platform resources core reports)
set(BRISEL_USES_export common platform resources core registers export)
set(BRISEL_USES_app common platform resources core terminal import registers reports export app)
set(BRISEL_USES_ui common platform resources core terminal ui)
# The connection dialog, shared by the windows of the imports and of the export.
set(BRISEL_USES_ui/odbc ${BRISEL_USES_ui} ui/odbc)
# The windows of a subsystem: the gui root, their own model and what lies below it.
set(BRISEL_USES_ui/registers ${BRISEL_USES_ui} ${BRISEL_USES_registers} ui/registers)
set(BRISEL_USES_ui/import ${BRISEL_USES_ui} ui/odbc ${BRISEL_USES_import} ui/import)
set(BRISEL_USES_ui/reports ${BRISEL_USES_ui} ${BRISEL_USES_reports} ui/reports)
set(BRISEL_USES_ui/export ${BRISEL_USES_ui} ui/odbc ${BRISEL_USES_export} ui/export)
set(BRISEL_USES_brisel ${BRISEL_LAYERS})
set(BRISEL_USES_script common platform script)
set(BRISEL_USES_script/ui common platform script script/ui)

# Widgets are for the windows only.
set(BRISEL_WIDGET_LAYERS ui ui/odbc ui/registers ui/import ui/reports ui/export brisel script/ui)

# The layer of a source folder: platform/db is "platform", ui/import is "ui/import".
function(brisel_layer_of folder out)
    set(layer "")
    foreach(candidate ${BRISEL_LAYERS})
        if(folder STREQUAL candidate OR folder MATCHES "^${candidate}/")
            string(LENGTH "${candidate}" length)
            string(LENGTH "${layer}" best)
            if(length GREATER best)
                set(layer ${candidate})
            endif()
        endif()
    endforeach()
    if(NOT layer)
        message(FATAL_ERROR "The folder ${folder} belongs to no layer of cmake/BriselLayout.cmake")
    endif()
    set(${out} ${layer} PARENT_SCOPE)
endfunction()

# A folder of links to the top folders a layer may include from; the library's only view of
# the sources.
function(brisel_layer_view target layer)
    string(REPLACE "/" "_" key "${layer}")
    set(view ${CMAKE_BINARY_DIR}/include/${key})
    file(MAKE_DIRECTORY ${view})
    foreach(used ${BRISEL_USES_${layer}})
        string(REGEX REPLACE "/.*" "" top "${used}")
        if(EXISTS ${CMAKE_SOURCE_DIR}/src/${top})
            set(source ${CMAKE_SOURCE_DIR}/src/${top})
        else()
            set(source ${CMAKE_SOURCE_DIR}/${top}) # resources/, lang/
        endif()
        if(NOT EXISTS ${view}/${top})
            file(CREATE_LINK ${source} ${view}/${top} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${view})
endfunction()

# The table as a file for the include check.
function(brisel_write_layer_table file)
    set(text "")
    foreach(layer ${BRISEL_LAYERS})
        string(REPLACE ";" " " uses "${BRISEL_USES_${layer}}")
        string(APPEND text "${layer}: ${uses}\n")
    endforeach()
    string(REPLACE ";" " " widgets "${BRISEL_WIDGET_LAYERS}")
    string(APPEND text "widgets: ${widgets}\n")
    file(WRITE ${file} "${text}")
endfunction()
