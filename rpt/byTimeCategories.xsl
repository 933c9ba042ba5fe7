<?xml version="1.0" encoding="utf-8"?>
<!-- Every day with its rows, and within the day every category with its rows by time. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:set="http://exslt.org/sets" exclude-result-prefixes="set">
  <xsl:include href="reportPage.xsl"/>

  <xsl:key name="day" match="row" use="@ud"/>
  <xsl:key name="dayCategory" match="row" use="concat(@ud, ' ', @cid)"/>

  <xsl:template name="content">
    <xsl:for-each select="set:distinct(data/row/@ud)/..">
      <xsl:sort select="@ud"/>
      <xsl:variable name="day" select="key('day', @ud)"/>
      <xsl:call-template name="groupHeading">
        <xsl:with-param name="caption">
          <xsl:call-template name="day"><xsl:with-param name="value" select="@ud"/></xsl:call-template>
        </xsl:with-param>
        <xsl:with-param name="rows" select="$day"/>
      </xsl:call-template>
      <xsl:for-each select="set:distinct($day/@cid)/..">
        <xsl:sort select="@cname"/>
        <xsl:sort select="@cid"/>
        <xsl:variable name="rows" select="key('dayCategory', concat(@ud, ' ', @cid))"/>
        <xsl:call-template name="groupHeading">
          <xsl:with-param name="element" select="'h3'"/>
          <xsl:with-param name="caption">
            <xsl:value-of select="concat($ColumnCategory, ': ')"/>
            <xsl:call-template name="category"/>
          </xsl:with-param>
          <xsl:with-param name="rows" select="$rows"/>
        </xsl:call-template>
        <xsl:call-template name="table">
          <xsl:with-param name="rows" select="$rows"/>
          <xsl:with-param name="columns" select="' time terminal unit arrival delta '"/>
          <xsl:with-param name="byTime" select="true()"/>
        </xsl:call-template>
      </xsl:for-each>
    </xsl:for-each>
  </xsl:template>
</xsl:stylesheet>
