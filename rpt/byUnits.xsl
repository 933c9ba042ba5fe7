<?xml version="1.0" encoding="utf-8"?>
<!-- Every unit with its rows; the rows of media that belong to no unit form a group of their own. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:include href="reportPage.xsl"/>

  <xsl:key name="unit" match="row[@uid != '']" use="@uid"/>

  <xsl:template name="content">
    <xsl:call-template name="groups">
      <xsl:with-param name="by" select="'unit'"/>
      <xsl:with-param name="ids" select="data/row/@uid"/>
      <xsl:with-param name="without" select="data/row[@uid = '']"/>
      <xsl:with-param name="columns" select="' terminal category arrival departure delta '"/>
    </xsl:call-template>
  </xsl:template>
</xsl:stylesheet>
