<?xml version="1.0" encoding="utf-8"?>
<!-- Every category with its rows; the rows without a category form a group of their own. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:include href="reportPage.xsl"/>

  <xsl:key name="category" match="row[@cid != '']" use="@cid"/>

  <xsl:template name="content">
    <xsl:call-template name="groups">
      <xsl:with-param name="by" select="'category'"/>
      <xsl:with-param name="ids" select="data/row/@cid"/>
      <xsl:with-param name="without" select="data/row[@cid = '']"/>
      <xsl:with-param name="columns" select="' terminal unit arrival departure delta '"/>
    </xsl:call-template>
  </xsl:template>
</xsl:stylesheet>
