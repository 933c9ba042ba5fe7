<?xml version="1.0" encoding="utf-8"?>
<!-- Every reader with its rows. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:include href="reportPage.xsl"/>

  <xsl:key name="terminal" match="row[@termid != '']" use="@termid"/>

  <xsl:template name="content">
    <xsl:call-template name="groups">
      <xsl:with-param name="by" select="'terminal'"/>
      <xsl:with-param name="ids" select="data/row/@termid"/>
      <xsl:with-param name="without" select="data/row[@termid = '']"/>
      <xsl:with-param name="columns" select="' category unit arrival departure delta '"/>
    </xsl:call-template>
  </xsl:template>
</xsl:stylesheet>
