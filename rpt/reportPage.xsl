<?xml version="1.0" encoding="utf-8"?>
<!-- What every report page shares: the parameters, the page with its title, period and time
     made, the styles for screen and A4 paper, the tables of rows and the group headings.
     Included by the report stylesheets; each of them writes its body in the template
     "content". -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:set="http://exslt.org/sets" exclude-result-prefixes="set">
  <xsl:output method="html" encoding="utf-8" indent="no"
      doctype-public="-//W3C//DTD HTML 4.01//EN"/>

  <xsl:param name="RepTitle"/>
  <xsl:param name="RepDateTime"/>
  <xsl:param name="RepDateFrom"/>
  <xsl:param name="RepDateTo"/>
  <xsl:param name="ColumnSN"/>
  <xsl:param name="ColumnCategory"/>
  <xsl:param name="ColumnUnit"/>
  <xsl:param name="ColumnTerminal"/>
  <xsl:param name="ColumnTime"/>
  <xsl:param name="ColumnDelta"/>
  <xsl:param name="ColumnDeparture"/>
  <xsl:param name="ColumnArrival"/>

  <xsl:template match="/">
    <html>
      <xsl:call-template name="head"><xsl:with-param name="title" select="$RepTitle"/></xsl:call-template>
      <body>
        <h1><xsl:value-of select="$RepTitle"/></h1>
        <xsl:if test="$RepDateFrom != '' or $RepDateTo != ''">
          <p class="period">
            <xsl:value-of select="$RepDateFrom"/>
            <xsl:text> &#8211; </xsl:text>
            <xsl:value-of select="$RepDateTo"/>
          </p>
        </xsl:if>
        <p class="made"><xsl:value-of select="$RepDateTime"/></p>
        <xsl:call-template name="content"/>
        <p class="summary">n = <xsl:value-of select="count(data/row)"/></p>
      </body>
    </html>
  </xsl:template>

  <!-- Cells are styled by their attributes: a style rule for every cell makes a long report
       slow to show. -->
  <xsl:template name="head">
    <xsl:param name="title"/>
    <head>
      <title><xsl:value-of select="$title"/></title>
      <style type="text/css">
        @page { size: A4; margin: 15mm 12mm; }
        body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 9pt; color: #000000; }
        h1 { font-size: 15pt; margin: 0 0 4px 0; }
        h2 { font-size: 11pt; margin: 14px 0 4px 0; background-color: #e8edf2; }
        h3 { font-size: 10pt; margin: 10px 0 3px 0; }
        p.period { font-size: 11pt; margin: 0; }
        p.made { font-size: 8pt; color: #555555; margin: 2px 0 10px 0; }
        p.summary { margin: 6px 0 0 0; font-weight: bold; }
        span.figures { font-weight: normal; }
        table.rows { border-collapse: collapse; border-color: #9aa6b2; width: 100%;
                     font-size: 8pt; margin: 0; }
        thead { display: table-header-group; }
        tr { page-break-inside: avoid; }
      </style>
    </head>
  </xsl:template>

  <!-- Long tables are cut into tables of this many rows, each with its header: a view shows
       many short tables far sooner than one long one. -->
  <xsl:variable name="RowsPerTable" select="200"/>

  <!-- The start and the end of a table of rows, written as text, so that a row can end one
       table and start the next; the header row's cells come from the caller. -->
  <xsl:template name="tableStart">
    <xsl:param name="header"/>
    <xsl:text disable-output-escaping="yes">&lt;table class="rows" width="100%" border="1" cellspacing="0" cellpadding="2"&gt;</xsl:text>
    <thead><tr bgcolor="#d5dee8"><xsl:copy-of select="$header"/></tr></thead>
    <xsl:text disable-output-escaping="yes">&lt;tbody&gt;</xsl:text>
  </xsl:template>
  <xsl:template name="tableEnd">
    <xsl:text disable-output-escaping="yes">&lt;/tbody&gt;&lt;/table&gt;</xsl:text>
  </xsl:template>
  <!-- Called by each row before its cells: every so many rows a table ends and the next one
       starts. -->
  <xsl:template name="nextTable">
    <xsl:param name="columns"/>
    <xsl:if test="position() mod $RowsPerTable = 1 and position() != 1">
      <xsl:call-template name="tableEnd"/>
      <xsl:call-template name="tableStart">
        <xsl:with-param name="header">
          <xsl:call-template name="header"><xsl:with-param name="columns" select="$columns"/></xsl:call-template>
        </xsl:with-param>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>

  <!-- A table of the rows with the columns named in the text, each word a column; in the
       order of the XML (by reader and time) or, with byTime, by time alone. -->
  <xsl:template name="table">
    <xsl:param name="rows"/>
    <xsl:param name="columns"/>
    <xsl:param name="byTime" select="false()"/>
    <xsl:call-template name="tableStart">
      <xsl:with-param name="header">
        <xsl:call-template name="header"><xsl:with-param name="columns" select="$columns"/></xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:choose>
      <xsl:when test="$byTime">
        <xsl:apply-templates select="$rows" mode="row">
          <xsl:sort select="@udt"/>
          <xsl:with-param name="columns" select="$columns"/>
        </xsl:apply-templates>
      </xsl:when>
      <xsl:otherwise>
        <xsl:apply-templates select="$rows" mode="row">
          <xsl:with-param name="columns" select="$columns"/>
        </xsl:apply-templates>
      </xsl:otherwise>
    </xsl:choose>
    <xsl:call-template name="tableEnd"/>
  </xsl:template>

  <!-- The header cells of the columns. -->
  <xsl:template name="header">
    <xsl:param name="columns"/>
    <th align="right"><xsl:value-of select="$ColumnSN"/></th>
    <xsl:if test="contains($columns, ' time ')"><th align="right"><xsl:value-of select="$ColumnTime"/></th></xsl:if>
    <xsl:if test="contains($columns, ' terminal ')"><th align="left"><xsl:value-of select="$ColumnTerminal"/></th></xsl:if>
    <xsl:if test="contains($columns, ' category ')"><th align="left"><xsl:value-of select="$ColumnCategory"/></th></xsl:if>
    <xsl:if test="contains($columns, ' unit ')"><th align="left"><xsl:value-of select="$ColumnUnit"/></th></xsl:if>
    <xsl:if test="contains($columns, ' arrival ')"><th align="right"><xsl:value-of select="$ColumnArrival"/></th></xsl:if>
    <xsl:if test="contains($columns, ' departure ')"><th align="right"><xsl:value-of select="$ColumnDeparture"/></th></xsl:if>
    <xsl:if test="contains($columns, ' delta ')"><th align="right"><xsl:value-of select="$ColumnDelta"/></th></xsl:if>
  </xsl:template>

  <!-- One row: its number in the table, then its cells in the order of the header. -->
  <xsl:template match="row" mode="row">
    <xsl:param name="columns"/>
    <xsl:call-template name="nextTable"><xsl:with-param name="columns" select="$columns"/></xsl:call-template>
    <tr>
      <td align="right" nowrap="nowrap"><xsl:value-of select="position()"/></td>
      <xsl:if test="contains($columns, ' time ')">
        <td align="right" nowrap="nowrap"><xsl:value-of select="@ut"/></td>
      </xsl:if>
      <xsl:if test="contains($columns, ' terminal ')">
        <td><xsl:call-template name="terminal"/></td>
      </xsl:if>
      <xsl:if test="contains($columns, ' category ')">
        <td><xsl:call-template name="category"/></td>
      </xsl:if>
      <xsl:if test="contains($columns, ' unit ')">
        <td><xsl:call-template name="unit"/></td>
      </xsl:if>
      <xsl:if test="contains($columns, ' arrival ')">
        <td align="right" nowrap="nowrap">
          <xsl:if test="@cid != ''">
            <xsl:call-template name="moment"><xsl:with-param name="value" select="@cdt"/></xsl:call-template>
          </xsl:if>
        </td>
      </xsl:if>
      <xsl:if test="contains($columns, ' departure ')">
        <td align="right" nowrap="nowrap">
          <xsl:call-template name="moment"><xsl:with-param name="value" select="@udt"/></xsl:call-template>
        </td>
      </xsl:if>
      <xsl:if test="contains($columns, ' delta ')">
        <td align="right" nowrap="nowrap">
          <xsl:if test="@cid != ''">
            <xsl:value-of select="concat(@deltahour, ':', @deltamin, ':', @deltasec)"/>
          </xsl:if>
        </td>
      </xsl:if>
    </tr>
  </xsl:template>

  <!-- A holder or reader by its name with its ID beside; the ID alone when it has no name. -->
  <xsl:template name="named">
    <xsl:param name="id"/>
    <xsl:param name="name"/>
    <xsl:choose>
      <xsl:when test="$name != '' and $id != ''"><xsl:value-of select="concat($name, ' (', $id, ')')"/></xsl:when>
      <xsl:when test="$id != ''"><xsl:value-of select="$id"/></xsl:when>
      <xsl:otherwise>&#8212;</xsl:otherwise>
    </xsl:choose>
  </xsl:template>
  <xsl:template name="terminal">
    <xsl:call-template name="named">
      <xsl:with-param name="id" select="@termid"/><xsl:with-param name="name" select="@termname"/>
    </xsl:call-template>
  </xsl:template>
  <xsl:template name="category">
    <xsl:call-template name="named">
      <xsl:with-param name="id" select="@cid"/><xsl:with-param name="name" select="@cname"/>
    </xsl:call-template>
  </xsl:template>
  <xsl:template name="unit">
    <xsl:call-template name="named">
      <xsl:with-param name="id" select="@uid"/><xsl:with-param name="name" select="@uname"/>
    </xsl:call-template>
  </xsl:template>

  <!-- "2026-01-31 08:05:00" as the program shows times: 31.01.2026 08:05:00. -->
  <xsl:template name="moment">
    <xsl:param name="value"/>
    <xsl:if test="$value != ''">
      <xsl:value-of select="concat(substring($value, 9, 2), '.', substring($value, 6, 2), '.',
                                   substring($value, 1, 4), ' ', substring($value, 12, 8))"/>
    </xsl:if>
  </xsl:template>
  <xsl:template name="day">
    <xsl:param name="value"/>
    <xsl:value-of select="concat(substring($value, 9, 2), '.', substring($value, 6, 2), '.',
                                 substring($value, 1, 4), '.')"/>
  </xsl:template>

  <!-- Seconds as hours:minutes:seconds. -->
  <xsl:template name="duration">
    <xsl:param name="seconds"/>
    <xsl:value-of select="concat(floor($seconds div 3600), ':',
                                 format-number(floor($seconds mod 3600 div 60), '00'), ':',
                                 format-number($seconds mod 60, '00'))"/>
  </xsl:template>

  <!-- A group's heading: what its rows share, their number and their total time. -->
  <xsl:template name="groupHeading">
    <xsl:param name="element" select="'h2'"/>
    <xsl:param name="caption"/>
    <xsl:param name="rows"/>
    <xsl:element name="{$element}">
      <xsl:copy-of select="$caption"/>
      <span class="figures">
        <xsl:text> (n = </xsl:text>
        <xsl:value-of select="count($rows)"/>
        <xsl:text>; &#931; </xsl:text>
        <xsl:value-of select="$ColumnDelta"/>
        <xsl:text> = </xsl:text>
        <xsl:call-template name="duration">
          <xsl:with-param name="seconds" select="sum($rows/@totalsec)"/>
        </xsl:call-template>
        <xsl:text>)</xsl:text>
      </span>
    </xsl:element>
  </xsl:template>

  <!-- The rows grouped by their category, unit or reader ("by"), the groups by the name of
       their first row, each with its heading and its table; the rows without one ("without")
       form a group of their own. A group is found by its first row, the one of its ID that
       set:distinct keeps of "ids"; its rows are those of the key named "by", which the layout
       declares for the rows with an ID alone. Both keep the time linear in the rows: testing
       each row against key(...)[1] copies the row's whole group every time, and the engine
       builds a key in a time that grows with the square of its largest group, which is often
       the rows without one. -->
  <xsl:template name="groups">
    <xsl:param name="by"/>
    <xsl:param name="ids"/>
    <xsl:param name="without"/>
    <xsl:param name="columns"/>
    <xsl:variable name="id" select="name($ids)"/>
    <xsl:variable name="name">
      <xsl:choose>
        <xsl:when test="$by = 'category'">cname</xsl:when>
        <xsl:when test="$by = 'unit'">uname</xsl:when>
        <xsl:otherwise>termname</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="caption">
      <xsl:choose>
        <xsl:when test="$by = 'category'"><xsl:value-of select="$ColumnCategory"/></xsl:when>
        <xsl:when test="$by = 'unit'"><xsl:value-of select="$ColumnUnit"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$ColumnTerminal"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:for-each select="set:distinct($ids)/..">
      <xsl:sort select="@*[name() = $name]"/>
      <xsl:sort select="@*[name() = $id]"/>
      <xsl:variable name="heading">
        <xsl:value-of select="concat($caption, ': ')"/>
        <xsl:call-template name="named">
          <xsl:with-param name="id" select="@*[name() = $id]"/>
          <xsl:with-param name="name" select="@*[name() = $name]"/>
        </xsl:call-template>
      </xsl:variable>
      <xsl:choose>
        <xsl:when test="@*[name() = $id] = ''">
          <xsl:call-template name="group">
            <xsl:with-param name="caption" select="$heading"/>
            <xsl:with-param name="rows" select="$without"/>
            <xsl:with-param name="columns" select="$columns"/>
          </xsl:call-template>
        </xsl:when>
        <xsl:otherwise>
          <xsl:call-template name="group">
            <xsl:with-param name="caption" select="$heading"/>
            <xsl:with-param name="rows" select="key($by, @*[name() = $id])"/>
            <xsl:with-param name="columns" select="$columns"/>
          </xsl:call-template>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:for-each>
  </xsl:template>

  <!-- A group's heading and its table. -->
  <xsl:template name="group">
    <xsl:param name="caption"/>
    <xsl:param name="rows"/>
    <xsl:param name="columns"/>
    <xsl:call-template name="groupHeading">
      <xsl:with-param name="caption" select="$caption"/>
      <xsl:with-param name="rows" select="$rows"/>
    </xsl:call-template>
    <xsl:call-template name="table">
      <xsl:with-param name="rows" select="$rows"/>
      <xsl:with-param name="columns" select="$columns"/>
    </xsl:call-template>
  </xsl:template>
</xsl:stylesheet>
