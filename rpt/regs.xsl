<?xml version="1.0" encoding="utf-8"?>
<!-- Every stored registration, by time, under the titles of the language in use. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="reportPage.xsl"/>

  <xsl:param name="ListingTitle"/>
  <xsl:param name="ColumnMedium"/>
  <xsl:param name="ColumnDownloaded"/>
  <xsl:param name="ColumnTotalizer"/>

  <xsl:template match="/">
    <html>
      <xsl:call-template name="head"><xsl:with-param name="title" select="$ListingTitle"/></xsl:call-template>
      <body>
        <h1><xsl:value-of select="$ListingTitle"/></h1>
        <xsl:call-template name="tableStart">
          <xsl:with-param name="header">
            <xsl:call-template name="header"/>
          </xsl:with-param>
        </xsl:call-template>
        <xsl:for-each select="data/row">
          <xsl:call-template name="nextTable"/>
          <tr>
            <td align="right" nowrap="nowrap"><xsl:value-of select="@rowcount"/></td>
            <td align="right" nowrap="nowrap">
              <xsl:call-template name="moment"><xsl:with-param name="value" select="@reg_dt"/></xsl:call-template>
            </td>
            <td><xsl:value-of select="@term_id"/></td>
            <td><tt><xsl:value-of select="@button_id"/></tt></td>
            <td align="right" nowrap="nowrap">
              <xsl:call-template name="moment"><xsl:with-param name="value" select="@reg_dt_dl"/></xsl:call-template>
            </td>
            <td align="right" nowrap="nowrap"><xsl:value-of select="@reg_totalizer"/></td>
          </tr>
        </xsl:for-each>
        <xsl:call-template name="tableEnd"/>
        <p class="summary">n = <xsl:value-of select="count(data/row)"/></p>
      </body>
    </html>
  </xsl:template>

  <!-- The listing's columns, in place of a report's. -->
  <xsl:template name="header">
    <th align="right"><xsl:value-of select="$ColumnSN"/></th>
    <th align="right"><xsl:value-of select="$ColumnTime"/></th>
    <th align="left"><xsl:value-of select="$ColumnTerminal"/></th>
    <th align="left"><xsl:value-of select="$ColumnMedium"/></th>
    <th align="right"><xsl:value-of select="$ColumnDownloaded"/></th>
    <th align="right"><xsl:value-of select="$ColumnTotalizer"/></th>
  </xsl:template>
</xsl:stylesheet>
