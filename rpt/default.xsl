<?xml version="1.0" encoding="utf-8"?>
<!-- Every row in one table, by reader and time. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:include href="reportPage.xsl"/>

  <xsl:template name="content">
    <xsl:call-template name="table">
      <xsl:with-param name="rows" select="data/row"/>
      <xsl:with-param name="columns" select="' terminal category unit arrival departure delta '"/>
    </xsl:call-template>
  </xsl:template>
</xsl:stylesheet>
