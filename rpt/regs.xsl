<?xml version="1.0" encoding="utf-8"?>
<!-- Every stored registration, by time: the listing takes no parameters. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="reportPage.xsl"/>

  <xsl:template match="/">
    <html>
      <xsl:call-template name="head"><xsl:with-param name="title" select="'Registrations'"/></xsl:call-template>
      <body>
        <h1>Registrations</h1>
        <table class="rows" width="100%" border="1" cellspacing="0" cellpadding="2">
          <thead>
            <tr>
              <th class="n" align="right">#</th>
              <th class="n" align="right">Time</th>
              <th align="left">Reader</th>
              <th align="left">Medium</th>
              <th class="n" align="right">Downloaded</th>
              <th class="n" align="right">Totaliser</th>
            </tr>
          </thead>
          <tbody>
            <xsl:for-each select="data/row">
              <tr>
                <td class="n" align="right"><xsl:value-of select="@rowcount"/></td>
                <td class="n" align="right">
                  <xsl:call-template name="moment"><xsl:with-param name="value" select="@reg_dt"/></xsl:call-template>
                </td>
                <td><xsl:value-of select="@term_id"/></td>
                <td><tt><xsl:value-of select="@button_id"/></tt></td>
                <td class="n" align="right">
                  <xsl:call-template name="moment"><xsl:with-param name="value" select="@reg_dt_dl"/></xsl:call-template>
                </td>
                <td class="n" align="right"><xsl:value-of select="@reg_totalizer"/></td>
              </tr>
            </xsl:for-each>
          </tbody>
        </table>
        <p class="summary">n = <xsl:value-of select="count(data/row)"/></p>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
