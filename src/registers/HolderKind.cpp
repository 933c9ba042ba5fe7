/*
 * Fills one HolderKind for categories and one for units, which CHolderRegister then runs without
 * asking which it has. The initialisers go by position, so their order must follow the struct's
 * fields; two swapped strings would still compile.
 */
#include "registers/HolderKind.h"

#include "registers/RegisterTexts.h"

// The extern declaration in the header gives this const external linkage; without it the object
// would be local to this source file.
const HolderKind CategoryRegister{
    RegisterTexts::HolderDialogs::CategoriesId,
    RegisterTexts::HolderDialogs::CategoriesMediaList,
    "select * from tbl_category order by name",
    "select TBL_CATEGORY_IBUTTON.CATEGORY_ID, TBL_CATEGORY_IBUTTON.BUTTON_ID, "
    "TBL_CATEGORY_IBUTTON.DT_FROM from TBL_CATEGORY_IBUTTON where "
    "TBL_CATEGORY_IBUTTON.CATEGORY_ID = ? order by TBL_CATEGORY_IBUTTON.DT_FROM ",
    "execute procedure sp_add_category( ?, ? )",
    "UPDATE TBL_CATEGORY SET CATEGORY_ID = ?, NAME = ? WHERE CATEGORY_ID = ?",
    "delete from tbl_category where category_id = ?",
    "execute procedure sp_add_category_mediaid( ?, ?, ? )",
    "delete from TBL_CATEGORY_IBUTTON where CATEGORY_ID = ? and DT_FROM = ? and BUTTON_ID = ?",
    "category_id",
    "name",
    "CATEGORIES",
    "CATEGORY",
};

// The name column is unit_name here, not name, so the order by, the update and the nameColumn
// entry have to agree on it.
const HolderKind UnitRegister{
    RegisterTexts::HolderDialogs::UnitsId,
    RegisterTexts::HolderDialogs::UnitsMediaList,
    "select * from TBL_UNIT order by unit_name",
    "select TBL_UNIT_IBUTTON.UNIT_ID, TBL_UNIT_IBUTTON.BUTTON_ID, TBL_UNIT_IBUTTON.DT_FROM from "
    "TBL_UNIT_IBUTTON where TBL_UNIT_IBUTTON.UNIT_ID = ? order by TBL_UNIT_IBUTTON.DT_FROM ",
    "execute procedure SP_ADD_UNIT( ?, ? )",
    "UPDATE TBL_UNIT SET UNIT_ID = ?, UNIT_NAME = ? WHERE UNIT_ID = ?",
    "delete from TBL_UNIT where unit_id = ?",
    "execute procedure SP_ADD_UNIT_MEDIAID( ?, ?, ? )",
    "delete from TBL_UNIT_IBUTTON where UNIT_ID = ? and DT_FROM = ? and BUTTON_ID = ?",
    "unit_id",
    "unit_name",
    "UNITS",
    "UNIT",
};
