/* Schema of brisel.db, version 2.3. Statements end at a caret; texts are UTF-8, times
   are timestamps to the second. */
create table tbl_version (
    ver_major integer not null,
    ver_minor integer not null
)^

insert into tbl_version (ver_major, ver_minor) values (2, 3)^

/* Readers, by the 4-character terminal ID of their status answer. */
create table tbl_term (
    term_id varchar(8) character set utf8 not null primary key,
    term_name varchar(255) character set utf8
)^

/* Registrations. Unknown readers and media are kept: the registers may come later. */
create table tbl_reg (
    reg_dt timestamp not null,
    term_id varchar(8) character set utf8 not null,
    button_id varchar(16) character set utf8 not null,
    reg_dt_dl timestamp,
    reg_totalizer integer,
    constraint pk_tbl_reg primary key (term_id, reg_dt, button_id)
)^

create index ix_tbl_reg_dt on tbl_reg (reg_dt)^

create descending index ix_tbl_reg_term_dt_desc on tbl_reg (term_id, reg_dt)^

create table tbl_category (
    category_id varchar(50) character set utf8 not null primary key,
    name varchar(255) character set utf8
)^

/* A medium belongs, in each register, to the holder whose assignment of it has the
   latest dt_from not after the moment in question; one register never holds two
   assignments of a medium with the same dt_from. A holder's media follow a change or
   removal of its ID. */
create table tbl_category_ibutton (
    category_id varchar(50) character set utf8 not null,
    button_id varchar(16) character set utf8 not null,
    dt_from timestamp not null,
    constraint pk_tbl_category_ibutton primary key (button_id, dt_from),
    constraint fk_tbl_category_ibutton foreign key (category_id)
        references tbl_category (category_id) on update cascade on delete cascade
)^

create table tbl_unit (
    unit_id varchar(50) character set utf8 not null primary key,
    unit_name varchar(255) character set utf8
)^

create table tbl_unit_ibutton (
    unit_id varchar(50) character set utf8 not null,
    button_id varchar(16) character set utf8 not null,
    dt_from timestamp not null,
    constraint pk_tbl_unit_ibutton primary key (button_id, dt_from),
    constraint fk_tbl_unit_ibutton foreign key (unit_id)
        references tbl_unit (unit_id) on update cascade on delete cascade
)^

/* ZentraReports action media: from dt_from on, a registration of the medium is the
   action hwact. */
create table tbl_zr_act (
    dt_from timestamp not null,
    button_id varchar(16) character set utf8 not null,
    hwact smallint not null check (hwact between 0 and 14),
    name varchar(255) character set utf8,
    constraint pk_tbl_zr_act primary key (button_id, dt_from)
)^

/* ZentraReports terminal number of a reader; it goes with the reader. */
create table tbl_term_zr (
    term_id varchar(8) character set utf8 not null primary key,
    term_id_zr integer not null check (term_id_zr between 0 and 65535),
    constraint fk_tbl_term_zr foreign key (term_id)
        references tbl_term (term_id) on update cascade on delete cascade
)^

/* Last time seen per category while sp_report walks one reader. */
create global temporary table tmp_report_last (
    category_id varchar(50) character set utf8,
    last_dt timestamp
) on commit delete rows^

/* Stores a registration, downloaded now. An exact repeat (same time, medium and reader)
   is not stored again and is no error: a reader downloaded twice before it is packed
   must not double its registrations. */
create procedure sp_Add_Reg (
    a_reg_dt timestamp,
    a_button_id varchar(16) character set utf8,
    a_term_id varchar(8) character set utf8,
    a_totalizer integer = null
)
as
begin
    if (not exists (select 1 from tbl_reg r
                    where r.term_id = :a_term_id and r.reg_dt = :a_reg_dt
                      and r.button_id = :a_button_id)) then
        insert into tbl_reg (reg_dt, term_id, button_id, reg_dt_dl, reg_totalizer)
        values (:a_reg_dt, :a_term_id, :a_button_id, current_timestamp(0), :a_totalizer);
end^

/* Deletes the registrations from a_from to a_to, both inclusive; a null bound is open. */
create procedure sp_delete_regs (a_from timestamp, a_to timestamp)
as
begin
    delete from tbl_reg r
    where (:a_from is null or r.reg_dt >= :a_from)
      and (:a_to is null or r.reg_dt <= :a_to);
end^

/* Adds a reader or renames it. */
create procedure sp_add_term (
    a_term_id varchar(8) character set utf8,
    a_term_name varchar(255) character set utf8
)
as
begin
    update or insert into tbl_term (term_id, term_name)
    values (:a_term_id, :a_term_name) matching (term_id);
end^

/* A second category with the same ID is refused by the key. */
create procedure sp_add_category (
    a_category_id varchar(50) character set utf8,
    a_name varchar(255) character set utf8
)
as
begin
    insert into tbl_category (category_id, name) values (:a_category_id, :a_name);
end^

create procedure SP_ADD_UNIT (
    a_unit_id varchar(50) character set utf8,
    a_unit_name varchar(255) character set utf8
)
as
begin
    insert into tbl_unit (unit_id, unit_name) values (:a_unit_id, :a_unit_name);
end^

/* result 1: the register already assigns this medium from this dt_from; nothing added. */
create procedure sp_add_category_mediaid (
    a_category_id varchar(50) character set utf8,
    a_button_id varchar(16) character set utf8,
    a_dt_from timestamp
)
returns (result integer)
as
begin
    if (exists (select 1 from tbl_category_ibutton c
                where c.button_id = :a_button_id and c.dt_from = :a_dt_from)) then
        result = 1;
    else
    begin
        insert into tbl_category_ibutton (category_id, button_id, dt_from)
        values (:a_category_id, :a_button_id, :a_dt_from);
        result = 0;
    end
end^

create procedure SP_ADD_UNIT_MEDIAID (
    a_unit_id varchar(50) character set utf8,
    a_button_id varchar(16) character set utf8,
    a_dt_from timestamp
)
returns (result integer)
as
begin
    if (exists (select 1 from tbl_unit_ibutton u
                where u.button_id = :a_button_id and u.dt_from = :a_dt_from)) then
        result = 1;
    else
    begin
        insert into tbl_unit_ibutton (unit_id, button_id, dt_from)
        values (:a_unit_id, :a_button_id, :a_dt_from);
        result = 0;
    end
end^

/* Adds the category or renames it, then assigns the medium as sp_add_category_mediaid;
   result 0 when the medium was assigned. */
create procedure sp_import_category (
    a_category_id varchar(50) character set utf8,
    a_name varchar(255) character set utf8,
    a_button_id varchar(16) character set utf8,
    a_dt_from timestamp
)
returns (result integer)
as
begin
    update or insert into tbl_category (category_id, name)
    values (:a_category_id, :a_name) matching (category_id);
    execute procedure sp_add_category_mediaid :a_category_id, :a_button_id, :a_dt_from
        returning_values :result;
end^

create procedure sp_import_unit (
    a_unit_id varchar(50) character set utf8,
    a_unit_name varchar(255) character set utf8,
    a_button_id varchar(16) character set utf8,
    a_dt_from timestamp
)
returns (result integer)
as
begin
    update or insert into tbl_unit (unit_id, unit_name)
    values (:a_unit_id, :a_unit_name) matching (unit_id);
    execute procedure SP_ADD_UNIT_MEDIAID :a_unit_id, :a_button_id, :a_dt_from
        returning_values :result;
end^

/* Adds an action medium from dt_from on, or replaces its action. */
create procedure sp_add_zr_act (
    a_button_id varchar(16) character set utf8,
    a_dt_from timestamp,
    a_hwact smallint,
    a_name varchar(255) character set utf8
)
as
begin
    update or insert into tbl_zr_act (dt_from, button_id, hwact, name)
    values (:a_dt_from, :a_button_id, :a_hwact, :a_name) matching (button_id, dt_from);
end^

/* Maps a reader to a ZentraReports terminal number, or changes its number. */
create procedure sp_add_term_zr (
    a_term_id varchar(8) character set utf8,
    a_term_id_zr integer
)
as
begin
    update or insert into tbl_term_zr (term_id, term_id_zr)
    values (:a_term_id, :a_term_id_zr) matching (term_id);
end^

/* One row per registration from a_from to a_to (both inclusive), by reader and time.
   Unit: the unit holding the medium at the registration's time. Category: the one holding
   the medium at that time, with the registration's own time; otherwise the one of the
   reader's latest earlier row in the range that had a category of its own, with that
   row's time. R_TOTAL_SEC runs from R_REG_DT_CATEGORY to R_REG_DT (0 without a category);
   R_DELTA_PREV_* is the time since the reader's previous row of the same category. */
create procedure sp_report (a_from timestamp, a_to timestamp)
returns (
    R_CATEGORY_ID varchar(50) character set utf8,
    R_CATEGORY_NAME varchar(255) character set utf8,
    R_UNIT_ID varchar(50) character set utf8,
    R_UNIT_NAME varchar(255) character set utf8,
    R_TERM_ID varchar(8) character set utf8,
    R_TERM_NAME varchar(255) character set utf8,
    R_TOTAL_SEC integer,
    R_DELTA_HOUR integer,
    R_DELTA_MIN integer,
    R_DELTA_SEC integer,
    R_DELTA_PREV_HOUR integer,
    R_DELTA_PREV_MIN integer,
    R_DELTA_PREV_SEC integer,
    R_REG_DT_CATEGORY timestamp,
    R_REG_DT timestamp
)
as
declare variable v_button_id varchar(16) character set utf8;
declare variable v_reader varchar(8) character set utf8;
declare variable v_own_id varchar(50) character set utf8;
declare variable v_own_name varchar(255) character set utf8;
declare variable v_category_id varchar(50) character set utf8;
declare variable v_category_name varchar(255) character set utf8;
declare variable v_category_dt timestamp;
declare variable v_previous_dt timestamp;
declare variable v_seconds integer;
begin
    delete from tmp_report_last;
    v_reader = null;
    for select r.term_id, r.reg_dt, r.button_id, t.term_name
        from tbl_reg r
        left join tbl_term t on t.term_id = r.term_id
        where r.reg_dt >= :a_from and r.reg_dt <= :a_to
        order by r.term_id, r.reg_dt, r.button_id
        into :R_TERM_ID, :R_REG_DT, :v_button_id, :R_TERM_NAME
    do
    begin
        if (v_reader is distinct from R_TERM_ID) then
        begin
            v_reader = R_TERM_ID;
            v_category_id = null;
            v_category_name = null;
            v_category_dt = null;
            delete from tmp_report_last;
        end

        R_UNIT_ID = null;
        R_UNIT_NAME = null;
        select first 1 u.unit_id, u.unit_name
        from tbl_unit_ibutton ub
        join tbl_unit u on u.unit_id = ub.unit_id
        where ub.button_id = :v_button_id and ub.dt_from <= :R_REG_DT
        order by ub.dt_from desc
        into :R_UNIT_ID, :R_UNIT_NAME;

        v_own_id = null;
        v_own_name = null;
        select first 1 c.category_id, c.name
        from tbl_category_ibutton cb
        join tbl_category c on c.category_id = cb.category_id
        where cb.button_id = :v_button_id and cb.dt_from <= :R_REG_DT
        order by cb.dt_from desc
        into :v_own_id, :v_own_name;
        if (v_own_id is not null) then
        begin
            v_category_id = v_own_id;
            v_category_name = v_own_name;
            v_category_dt = R_REG_DT;
        end
        R_CATEGORY_ID = v_category_id;
        R_CATEGORY_NAME = v_category_name;
        R_REG_DT_CATEGORY = v_category_dt;

        R_TOTAL_SEC = 0;
        if (v_category_dt is not null) then
            R_TOTAL_SEC = datediff(second from v_category_dt to R_REG_DT);
        R_DELTA_HOUR = R_TOTAL_SEC / 3600;
        R_DELTA_MIN = mod(R_TOTAL_SEC, 3600) / 60;
        R_DELTA_SEC = mod(R_TOTAL_SEC, 60);

        v_previous_dt = null;
        select last_dt from tmp_report_last
        where category_id is not distinct from :R_CATEGORY_ID
        into :v_previous_dt;
        v_seconds = 0;
        if (v_previous_dt is not null) then
            v_seconds = datediff(second from v_previous_dt to R_REG_DT);
        R_DELTA_PREV_HOUR = v_seconds / 3600;
        R_DELTA_PREV_MIN = mod(v_seconds, 3600) / 60;
        R_DELTA_PREV_SEC = mod(v_seconds, 60);
        update or insert into tmp_report_last (category_id, last_dt)
        values (:R_CATEGORY_ID, :R_REG_DT) matching (category_id);

        suspend;
    end
end^

/* One row per registration from a_from to a_to (both inclusive) of an action medium on a
   mapped reader, with the latest earlier registration of that reader whose medium was no
   action medium at its time; actions without one are left out. */
create procedure SP_REGS_ZR (a_from timestamp, a_to timestamp)
returns (
    R_ACT_DT timestamp,
    R_USER_DT timestamp,
    R_USER_IBUTTON varchar(16) character set utf8,
    R_ACT_TERM_ID integer,
    R_ACT_HWACT integer
)
as
declare variable v_term_id varchar(8) character set utf8;
declare variable v_button_id varchar(16) character set utf8;
begin
    for select r.reg_dt, r.term_id, r.button_id, z.term_id_zr
        from tbl_reg r
        join tbl_term_zr z on z.term_id = r.term_id
        where r.reg_dt >= :a_from and r.reg_dt <= :a_to
        into :R_ACT_DT, :v_term_id, :v_button_id, :R_ACT_TERM_ID
    do
    begin
        R_ACT_HWACT = null;
        select first 1 a.hwact from tbl_zr_act a
        where a.button_id = :v_button_id and a.dt_from <= :R_ACT_DT
        order by a.dt_from desc
        into :R_ACT_HWACT;
        if (R_ACT_HWACT is not null) then
        begin
            R_USER_DT = null;
            R_USER_IBUTTON = null;
            select first 1 u.reg_dt, u.button_id from tbl_reg u
            where u.term_id = :v_term_id and u.reg_dt < :R_ACT_DT
              and not exists (select 1 from tbl_zr_act a
                              where a.button_id = u.button_id and a.dt_from <= u.reg_dt)
            order by u.term_id desc, u.reg_dt desc
            into :R_USER_DT, :R_USER_IBUTTON;
            if (R_USER_DT is not null) then
                suspend;
        end
    end
end^
