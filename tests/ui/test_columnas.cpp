// The columns of the browse grids by context and country.

#include "DatosGenerales.h"
#include "GrillaArreglo.h"
#include "PuestoDePrueba.h"
#include "RutinasDorselColumnas.h"

#include <gtest/gtest.h>

namespace {

// A grid designed with the fields given, each captioned with its own name.
void diseno(GrillaArreglo &g, const QString &campos)
{
    // Skipping empty parts keeps a doubled or trailing blank from adding a column without a field.
    // The caption starts equal to the field name, which lets columnas() tell later whether the
    // caption was changed.
    for (const QString &campo : campos.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        g.AgregoColumna({.DataField = campo, .Caption = campo});
}

// The columns left, as "FIELD" when the caption is the designed one, else "FIELD=Caption"
// (with "/width" when the width changed).
QString columnas(const GrillaArreglo &g)
{
    // The result is a single string in grid order, so one comparison covers which columns are
    // left, their order, their captions and any new width. "CUIT=R.U.C. RAZONSOC" reads as two
    // columns, the first with another caption and the second as designed.
    QStringList t;
    for (int i = 0; i < g.CantidadColumnas(); ++i) {
        const ColumnaGrilla c = g.Columna(i);
        QString s = c.DataField;
        if (c.Caption != c.DataField)
            s += QLatin1Char('=') + c.Caption;
        // The designed width is that of a default ColumnaGrilla, since diseno() sets none. A
        // column that the adaptation puts in with its own width shows it, as in "NROORDEN=Código
        // Control/1725".
        if (c.Width != ColumnaGrilla{}.Width)
            s += QLatin1Char('/') + QString::number(c.Width);
        t << s;
    }
    return t.join(QLatin1Char(' '));
}

class Columnas : public testing::Test
{
protected:
    PaisDePrueba pais;
};

TEST_F(Columnas, EachContextAndCountry)
{
    // The literals are joined by the compiler, so the blank before a closing quote is what
    // separates the last field of one piece from the first of the next. Without it two names would
    // fuse into one field that no rule recognises.
    const char *const kProveedores =
        "NUMERO CUIT PROVINCIA IGRBRT CODIGOCUIT CONSTANCIA RETSUS RETCONSTRU CODIGOIB1 "
        "CODIGOIB2 JURISDICCION1 RETIVA RETGAN FECVTOGAN EXCLUSIONGAN CAI VTOCAI FISCAL";
    const char *const kItems = "ARTICULO BULTOS IMPINTML IMPINTME INTERNO PERCIVAML PERCIVAME "
                               "IVANOIT1ML IVANOIT1ME IVAT1ML PERCIBML RECFINME GRAVT1ML";
    const char *const kCuentaProveedor =
        "NROREAL CUIT FISCAL CAI VTOCAI IMPINTML IVAT1ML GRAVGANML CODRETGAN RETSERVPOR RETLIMP";
    // Each row gives the context, the country code, the designed fields and the expected text of
    // columnas(). An expected caption may hold blanks, because the whole string is compared and it
    // is not split again.
    const struct
    {
        const char *contexto;
        const char *pais;
        const char *campos;
        const char *quedan;
    } casos[] = {
        // Argentina keeps the design, but for the package column of item lines.
        {"AMI", "", kItems,
         "ARTICULO IMPINTML IMPINTME INTERNO PERCIVAML PERCIVAME IVANOIT1ML IVANOIT1ME IVAT1ML "
         "PERCIBML RECFINME GRAVT1ML"},
        {"P", "", kProveedores, kProveedores},
        {"C", "", "CUIT GENERAFC AGENTERET IVALIBERAD", "CUIT GENERAFC AGENTERET IVALIBERAD"},
        {"PC", "", kCuentaProveedor, kCuentaProveedor},
        {"CC", "", "CUIT FISCAL INGBRT", "CUIT FISCAL INGBRT"},
        // A Paraguayan supplier list.
        {"P", "P", kProveedores,
         "NUMERO CUIT=R.U.C. PROVINCIA=Departamento IGRBRT=Nro. R.D.E. CODIGOCUIT=Código R.U.C. "
         "CONSTANCIA=Constancia R.U.C. RETIVA RETGAN FECVTOGAN EXCLUSIONGAN CAI=Nº Timbrado "
         "VTOCAI=Vto. Timbrado FISCAL=Comprobante"},
        {"P", "R", kProveedores,
         "NUMERO CUIT=R.U.C. PROVINCIA=Departamento IGRBRT=Uso Particular "
         "CODIGOCUIT=Código R.U.C. CONSTANCIA=Constancia R.U.C. CODIGOIB1=Solidaridad 1 "
         "CODIGOIB2=Solidaridad 2 JURISDICCION1 RETGAN=4ta.Categoria "
         "FECVTOGAN=Fecha Vto. 4ta.Cat. EXCLUSIONGAN=% Exclusión 4ta.Cat."},
        {"P", "Z", kProveedores,
         "NUMERO CUIT=C.N.P.T PROVINCIA=Estado IGRBRT=Inscricao Estadual "
         "CODIGOCUIT=Código C.N.P.T CONSTANCIA=Constancia C.N.P.T JURISDICCION1"},
        // Two adjacent columns that both go.
        {"C", "P", "CUIT GENERAFC AGENTERET IVALIBERAD RAZONSOC", "CUIT=R.U.C. RAZONSOC"},
        {"C", "U", "CUIT GENERAFC AGENTERET", "CUIT=R.U.C. GENERAFC AGENTERET"},
        // Peru's item lines: the internal tax is the I.S.C., shown twice under one caption.
        {"AMI", "R", kItems,
         "ARTICULO IMPINTML=I.S.C. ML IMPINTME=I.S.C. ME INTERNO=I.S.C. ML IVAT1ML=I.G.V. ML "
         "GRAVT1ML"},
        {"AMI", "Z", kItems,
         "ARTICULO PERCIVAML=I.C.M.S. Substit. ML PERCIVAME=I.C.M.S. Substit. ME "
         "IVAT1ML=I.C.M.S. ML GRAVT1ML=Base Calculo ML"},
        {"AMI", "C", kItems, "ARTICULO IVAT1ML GRAVT1ML"},
        // Bolivia shows the control code in the place of the fiscal number.
        {"PC", "B", kCuentaProveedor,
         "NROREAL CUIT=N.I.T. NROORDEN=Código Control/1725 CAI=Nro.Autorización "
         "VTOCAI=Vto.Autorización IVAT1ML GRAVGANML=Gravado IBE ML CODRETGAN=IBE"},
        {"CC", "B", "CUIT FISCAL INGBRT CAI IMPINTML",
         "CUIT=N.I.T. CONTROL=Código Control/1725 INGBRT=Uso Particular"},
        {"CC", "Z", "CUIT FISCAL INGBRT PERCIVAML",
         "CUIT=C.N.P.T INGBRT=Inscricao Estadual "
         "PERCIVAML=I.C.M.S. Substit. ML"},
        {"PC", "C", kCuentaProveedor,
         "NROREAL CUIT=R.U.T. FISCAL IVAT1ML GRAVGANML=Gravado Rentas ML "
         "CODRETGAN=Cod.Ret.Rentas"},
        {"OPTC", "C", "CUIT PROVINCIA INGBRT RETGAN",
         "CUIT=R.U.T. PROVINCIA=Región INGBRT=Uso Particular RETGAN=Rentas"},
        {"OPTC", "M", "CUIT RETGAN", "CUIT=R.F.C. RETGAN=IBE"},
        {"FO", "P", "CUIT CAI VTOCAI", "CUIT=R.U.C. CAI=Timbrado VTOCAI=Vto. Timbrado"},
        {"FO", "B", "CUIT CAI", "CUIT=N.I.T. CAI"},
        {"A", "Z", "NUMERO INTERNOFIJO INTERNOVALOR DESCRIP", "NUMERO DESCRIP"},
        {"AMC", "M", "NUMERO RECFINAN RECFINANME", "NUMERO RECFINANME"},
        // Any other context is left as designed.
        {"XX", "P", "CUIT CAI", "CUIT CAI"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.contexto) + " " + c.pais);
        // The country has to be set before the adaptation, since the call below passes
        // DatosGenerales.PAIS and not the code of the row.
        pais.pongo(QLatin1String(c.pais));
        // A new grid for each row, because the adaptation removes and renames columns in place and
        // the next country must start from the full design.
        GrillaArreglo g;
        diseno(g, QString::fromUtf8(c.campos));
        RutinasDorsel::AdaptoColumnasGrilla(QLatin1String(c.contexto), DatosGenerales.PAIS, g);
        EXPECT_EQ(columnas(g), QString::fromUtf8(c.quedan));
    }
}

TEST_F(Columnas, RemovingByPrefixKeepsTheOthersInOrder)
{
    GrillaArreglo g;
    // The fields are near misses on purpose: BULTPED is both a whole name and the start of
    // BULTPEDT01, BULTFAC shares just its first letters, and the two STK names differ in case.
    diseno(g, QStringLiteral("ARTICULO BULTPED BULTPEDT01 CANTPED BULTFAC STKTalle01 STKTALLE02"));
    RutinasDorsel::QuitoColumnasGrilla(g, QStringLiteral("BULTPED"));
    EXPECT_EQ(columnas(g), QStringLiteral("ARTICULO CANTPED BULTFAC STKTalle01 STKTALLE02"));
    // The prefix is compared with regard to case: STKTALLE02 goes and STKTalle01 stays. An ignored
    // case would take both and leave "ARTICULO CANTPED BULTFAC".
    RutinasDorsel::QuitoColumnasGrilla(g, QStringLiteral("STKTALLE"));
    EXPECT_EQ(columnas(g), QStringLiteral("ARTICULO CANTPED BULTFAC STKTalle01"));
}

} // namespace
