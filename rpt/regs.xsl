<?xml version="1.0" encoding="utf-8"?>
<!-- Every stored registration, by time: the listing takes no parameters. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="reportPage.xsl"/>

  <xsl:template match="/">
    <html>
      <xsl:call-template name="head"><xsl:with-param name="title" select="'Registrations'"/></xsl:call-template>
      <body>
        <h1>Registrations</h1>
        <xsl:call-template name="tableStart">
          <xsl:with-param name="header">
            <xsl:call-template name="header"><xsl:with-param name="columns" select="' listing '"/></xsl:call-template>
          </xsl:with-param>
        </xsl:call-template>
        <xsl:for-each select="data/row">
          <xsl:call-template name="nextTable"><xsl:with-param name="columns" select="' listing '"/></xsl:call-template>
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
</xsl:stylesheet>
