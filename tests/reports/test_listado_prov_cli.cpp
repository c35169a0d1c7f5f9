// The customer and supplier masters on SQLite and PostgreSQL: one, two and three lines per party
// with the auxiliary fields of each type, the seller breaks of the customers by seller (a seller
// missing from its table still joined), the certificate, last-sale and service filters, the
// labels two to a row in both formats, and the format kept for the next time alone in its row.

#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "LibroDeCalculo.h"
#include "ListadoDePrueba.h"
#include "ListadoProvCli.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace LP = ListadoProvCli;

// Pads with blanks or cuts, so the result is exactly ancho characters. The cut matters for
// customer 0000002, whose 31-character name has to lose its last letter in the 30-column name
// field.
QString a(const QString &texto, int ancho)
{
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}
QString b(int n)
{
    return QString(n, QLatin1Char(' '));
}
// Every test starts from the same three customers and the same general data. The globals that
// SetUp changes are copied first and put back in TearDown, so a test may alter them freely, as the
// suppliers' test does with the country.
class ListadoDeMaestros : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, so it
        // is checked here before the globals are touched and the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Both copies have to be taken before the assignments below, since TearDown writes them
        // back.
        m_datos = DatosGenerales;
        m_etiqueta = EtiquetaIdTributaria;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.EstructuraClientes.clear();
        DatosGenerales.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA");
        EtiquetaIdTributaria = QStringLiteral("C.U.I.T.");
        ejecuto(
            QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','JUAN PEREZ')"));
        // The province name that the labels print for the code SF held by the three customers.
        filaTablas(QStringLiteral("SI031SF"), QStringLiteral("Santa Fe"));
        // Each customer covers a different case. The first has every field filled in. The second
        // has null locality, postal code, seller and last sale, and an AUXILIAR1 that is not a
        // number. The third names seller 002, who has no row in VENDEDOR.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,"
                           "PROVINCIA,IMPUESTO,CUIT,IGRBRT,VENDEDOR,FECULTVTA,CONSTANCIA,"
                           "AUXILIAR1,AUXILIAR2,AUXILIAR3) VALUES "
                           "('0000001','CLIENTE UNO','CALLE 1','ROSARIO','2000','SF','RI',"
                           "'30-11111111-1','921-1','001',?,'S','12.5','15032026','ROJO'),"
                           "('0000002','CLIENTE DOS CON UN NOMBRE LARGO','CALLE 2',NULL,NULL,"
                           "'SF','CF',NULL,NULL,NULL,NULL,'X','x',NULL,NULL),"
                           "('0000003','CLIENTE TRES','CALLE 3','FUNES','2132','SF','MO',NULL,"
                           "NULL,'002',?,'N',NULL,NULL,NULL)"),
            QVariantList{QDate(2026, 3, 10), QDate(2026, 1, 5)}));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EtiquetaIdTributaria = m_etiqueta;
        EstacionDePrueba::TearDown();
    }
    // The auxiliary fields of the customers: a number with 2 decimals, a date and a text.
    void auxiliares()
    {
        // Builds the fixed-position row that describes one field: the name in 20 columns, one
        // character of type, two of length and one of decimals. "Descuento" therefore has its N at
        // position 20, "10" at 21 and 22, and "2" at 23. The length must be passed with two
        // characters or the decimals shift.
        const auto campo = [this](const char *n, const char *nombre, char tipo, const char *largo,
                                  char decimales) {
            QString f = QString::fromLatin1(nombre).leftJustified(20);
            f += QLatin1Char(tipo);
            f += QLatin1String(largo);
            f += QLatin1Char(decimales);
            filaTablas(QStringLiteral("SI511C") + QLatin1String(n), f);
        };
        campo("01", "Descuento", 'N', "10", '2');
        campo("02", "Alta", 'F', "08", '0');
        campo("03", "Color", 'A', "10", '0');
    }
    // Prints the request to a text file and returns its lines, ready to compare by position. The
    // result of Imprimo goes out through impreso, so a test can tell a listing that was refused
    // from one that was cut short.
    QStringList listo(const LP::Pedido &p, bool *impreso = nullptr, qint16 porHoja = 0,
                      qint32 hastaHoja = 0)
    {
        const QString ruta = m_carpeta.filePath(QStringLiteral("maestro.txt"));
        // The path is the same for every call within a test, so a listing left by an earlier call
        // must go first. Otherwise a request that prints nothing would return the previous lines.
        QFile::remove(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = ruta;
        r.Fecha = QStringLiteral("31/03/2026");
        r.HastaHoja = hastaHoja;
        RutinasImpresion::AbroListado(r);
        // Set once the listing is open, and only when a test asks for short pages; with 0 the
        // record keeps the page length it already has.
        if (porHoja > 0)
            r.Lineas = porHoja;
        const bool bien = LP::Imprimo(r, p);
        if (impreso)
            *impreso = bien;
        QFile f(ruta);
        // No file counts as an empty listing and not as an error, which is a result the test with
        // nothing to list accepts.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList l;
        // The file is read as Latin-1 with CRLF line ends. SinCola is applied here and also to the
        // expected lines that could end in blanks, so both sides are compared in the same form.
        for (const QString &x : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")))
            l << ListadoDePrueba::SinCola(x);
        // Empty lines at the end are dropped so that a test can compare from a given line to the
        // end of the list. Those in the middle stay, because they count in the positions.
        while (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
    // "M" asks for the master and "E" for the labels. Everything else keeps the defaults of
    // Pedido, so each test sets only what it is about.
    LP::Pedido pedido(const char *tipo = "M") const
    {
        LP::Pedido p;
        p.tipo = QLatin1String(tipo);
        return p;
    }
    // Used where the blank lines around the seller breaks would otherwise shift the positions
    // being checked.
    static QStringList sinBlancas(const QStringList &l)
    {
        QStringList r;
        for (const QString &x : l)
            if (!x.isEmpty())
                r << x;
        return r;
    }

    // The word struct is needed because the global variable of the same name hides the type.
    struct DatosGenerales m_datos;
    QString m_etiqueta;
    QTemporaryDir m_carpeta;
};

// The first line of a customer as the text listing prints it, each field in its fixed width and
// separated by one blank. The province is fixed at SF because all the customers of the fixture
// have it. When the last fields are empty the line simply ends earlier, since SinCola closes it.
QString linea1(const char *numero, const char *nombre, const char *direccion, const char *localidad,
               const char *postal, const char *impuesto, const char *cuit, const char *ingresos)
{
    return ListadoDePrueba::SinCola(QLatin1String(numero) + ' ' + a(QLatin1String(nombre), 30) +
                                    ' ' + a(QLatin1String(direccion), 30) + ' ' +
                                    a(QLatin1String(localidad), 14) + ' ' +
                                    a(QLatin1String(postal), 8) + " SF " + impuesto + ' ' +
                                    a(QLatin1String(cuit), 15) + ' ' + ingresos);
}

TEST_P(ListadoDeMaestros, ClientesEnUnaDosYTresLineas)
{
    auxiliares();
    const QString uno = linea1("0000001", "CLIENTE UNO", "CALLE 1", "ROSARIO", "2000", "RI",
                               "30-11111111-1", "921-1");
    const QString dos =
        linea1("0000002", "CLIENTE DOS CON UN NOMBRE LARGO", "CALLE 2", "", "", "CF", "", "");
    const QString tres =
        linea1("0000003", "CLIENTE TRES", "CALLE 3", "FUNES", "2132", "MO", "", "");
    const QString encabezado1 =
        QStringLiteral("Numero  Razon Social                   Direccion                      "
                       "Localidad      C.P.     Pr CI Nro C.U.I.T.    Ingresos Brutos");
    const QString encabezado2 =
        QStringLiteral("        Fec.Cre.     Imp. Credito Telefonos          Ven CF M CV L   "
                       "Bonif CT  F/R   Fec.U.C.   Fec.Inh. Imp. M.L.       Imp. M.E.");
    // The number right-aligned, the date and the text left-aligned, each in 17 columns.
    const QString encabezado3 = b(8) + QStringLiteral("Descuento").rightJustified(17) +
                                a(QStringLiteral("Alta"), 17) + QStringLiteral("Color");
    LP::Pedido p = pedido();
    const QStringList l = listo(p);
    ASSERT_GE(l.size(), 8);
    // The indent of 46 is what centring gives on 132 columns, rounding down: the title has 39
    // characters, 93 remain, and half of that is 46. By seller the title has 41 characters and the
    // indent is 45.
    EXPECT_EQ(l.mid(0, 3),
              (QStringList{QStringLiteral("EMPRESA DE PRUEBA"),
                           a(QStringLiteral("Fecha : 31/03/2026"), 116) + "Hoja Nro:    1",
                           b(46) + "Listado de Clientes ordenado por Numero"}));
    const QStringList subtitulos{QStringLiteral("Desde-Hasta Numero       :  -"),
                                 QStringLiteral("Desde-Hasta Razon Social :  -"),
                                 QStringLiteral("Desde-Hasta Agrupamiento :  -"),
                                 QStringLiteral("Desde-Hasta Vendedor     :  -")};
    // Compares through to the end of the listing, so it also proves that nothing follows the third
    // customer and that one line per customer carries no auxiliary fields, although they are
    // defined.
    EXPECT_EQ(l.mid(3), QStringList(subtitulos) << ListadoDePrueba::kRaya << encabezado1
                                                << ListadoDePrueba::kRaya << uno << dos << tres);
    p.lineas = 2;
    const QStringList l2 = listo(p);
    // The four selection lines take positions 3 to 6, so the rule is at 7. A second heading line
    // moves the closing rule to 10 and the first customer to 11, with the second line of that
    // customer at 12.
    EXPECT_EQ(l2.mid(7, 3), (QStringList{ListadoDePrueba::kRaya, encabezado1, encabezado2}));
    EXPECT_EQ(l2.at(11), uno);
    // Only the seller and the date of the last sale were loaded for this customer, so the
    // remaining fields must keep their width in blanks for those two to land in place.
    EXPECT_EQ(l2.at(12),
              // Seller, invoice code, currency, condition, list, discount, carrier, copies.
              ListadoDePrueba::SinCola(b(8) + b(10) + ' ' + b(14) + ' ' + b(18) + ' ' + "001" +
                                       ' ' + b(2) + ' ' + ' ' + b(2) + ' ' + ' ' + b(6) + ' ' +
                                       b(3) + ' ' + ' ' + ' ' + "10/03/2026"));
    p.lineas = 3;
    const QStringList l3 = listo(p);
    // With three lines the third heading is at 10 and the rule at 11. Each customer then takes
    // three lines from 12, which puts the auxiliary fields of the first at 14 and those of the
    // second at 17.
    EXPECT_EQ(l3.at(10), encabezado3);
    // The stored text is reformatted by type: '12.5' becomes 12,50 with the two decimals of its
    // definition, and '15032026' is read as day, month and year. The text field starts at column
    // 42, after 8 blanks and two fields of 17.
    EXPECT_EQ(l3.at(14), ListadoDePrueba::SinCola(
                             b(8) + QStringLiteral("12,50").rightJustified(17) +
                             a(QStringLiteral("15/03/2026"), 17) + QStringLiteral("ROJO")));
    // A number that does not read is 0, which prints as blanks.
    EXPECT_EQ(l3.at(17), QString());
}

TEST_P(ListadoDeMaestros, PorVendedorConSusCortes)
{
    LP::Pedido p = pedido();
    p.orden = QStringLiteral("V");
    // The order and its title are separate fields: the code sorts and breaks the listing, while
    // this word is what the heading shows.
    p.ordenTitulo = QStringLiteral("Vendedor");
    const QStringList l = sinBlancas(listo(p));
    ASSERT_GE(l.size(), 13);
    // The customer without a seller first, with no break; the seller missing from its table
    // still listed, without a name.
    EXPECT_EQ(l.at(2), b(45) + "Listado de Clientes ordenado por Vendedor");
    EXPECT_TRUE(l.at(10).startsWith(QStringLiteral("0000002 ")));
    EXPECT_EQ(l.at(11), QStringLiteral("Vendedor = 001 - JUAN PEREZ"));
    EXPECT_TRUE(l.at(12).startsWith(QStringLiteral("0000001 ")));
    // The dash stays with nothing after it because the name is empty and the blank that follows
    // the dash is trimmed.
    EXPECT_EQ(l.at(13), QStringLiteral("Vendedor = 002 -"));
    EXPECT_TRUE(l.at(14).startsWith(QStringLiteral("0000003 ")));
}

TEST_P(ListadoDeMaestros, LosFiltrosDeConstanciaFechaYServicios)
{
    // Lists with the request and returns the customer or supplier numbers in printed order. It
    // recognises a party by a line that starts with six zeros, so it serves for the master but not
    // for the labels, whose lines start with "Sr(es):".
    const auto numeros = [this](const LP::Pedido &p) {
        QStringList n;
        for (const QString &l : listo(p))
            if (l.startsWith(QLatin1String("000000")))
                n << l.left(7);
        return n;
    };
    LP::Pedido p = pedido();
    // A customer's certificate passes by its last character.
    p.constancia = QStringLiteral("SN");
    // The certificates loaded are S, X and N, so only the second customer is left out.
    EXPECT_EQ(numeros(p), (QStringList{"0000001", "0000003"}));
    p.constancia.clear();
    // With a start, the customers that never bought are left out; without one, only those after
    // the end.
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    // The last sales are 10 March, none and 5 January; only the first falls within March.
    EXPECT_EQ(numeros(p), (QStringList{"0000001"}));
    // A null date means no start. With the end at 28 February the sale of 10 March is excluded,
    // while the customer with no sale and the one of 5 January remain.
    p.desde = QDate();
    p.hasta = QDate(2026, 2, 28);
    EXPECT_EQ(numeros(p), (QStringList{"0000002", "0000003"}));
    // The customers' state.
    p.hasta = QDate(2050, 12, 31);
    ejecuto(QStringLiteral("UPDATE CLIENTES SET FECINHAB='2026-02-01' WHERE NUMERO='0000002'"));
    p.estado = QStringLiteral("H");
    EXPECT_EQ(numeros(p), (QStringList{"0000001", "0000003"}));
    p.estado = QStringLiteral("I");
    EXPECT_EQ(numeros(p), (QStringList{"0000002"}));
    // A supplier's certificate passes when it stands whole in the codes typed, an empty one too.
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CONSTANCIA) VALUES "
                           "('0000001','P UNO','SN'),('0000002','P DOS','X'),"
                           "('0000003','P TRES','')"));
    // A new request, so that neither the state nor the dates used for the customers reach the
    // suppliers.
    LP::Pedido pp = pedido();
    pp.lado = LP::Lado::Proveedor;
    pp.constancia = QStringLiteral("SN");
    // 'SN' is found whole in the codes and the empty certificate is found in any text, while 'X'
    // is not there.
    EXPECT_EQ(numeros(pp), (QStringList{"0000001", "0000003"}));
    // The labels of the customers whose service contract was last invoiced on the day.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO SERVICIO (CLIENTE,ITEM,FECULTFACT) VALUES ('0000003','1',?)"),
        QVariantList{QDate(2026, 3, 1)}));
    LP::Pedido e = pedido("E");
    e.servicios = true;
    e.ultimaFacturacion = QDate(2026, 3, 1);
    const QStringList etiquetas = listo(e);
    // The search is for a complete line, so it also checks that this label is alone in its row,
    // with no neighbour on the right.
    EXPECT_TRUE(etiquetas.contains(QStringLiteral("Sr(es): 0000003")));
    EXPECT_FALSE(etiquetas.join('\n').contains(QStringLiteral("0000001")));
}

TEST_P(ListadoDeMaestros, EtiquetasDeAParesYElFormatoGuardado)
{
    LP::Pedido p = pedido("E");
    const QStringList l = listo(p);
    // The left label takes 37 columns and the right one follows. The second customer has neither
    // postal code nor locality, so only the punctuation "() -" is left. The third has no partner,
    // and its lines end with its own text.
    const QStringList esperadas{a(QStringLiteral("Sr(es): 0000001"), 37) + "Sr(es): 0000002",
                                a(QStringLiteral("CLIENTE UNO"), 37) +
                                    "CLIENTE DOS CON UN NOMBRE LARGO",
                                a(QStringLiteral("CALLE 1"), 37) + "CALLE 2",
                                a(QStringLiteral("(2000) - ROSARIO"), 37) + "() -",
                                a(QStringLiteral("Santa Fe"), 37) + "Santa Fe",
                                QString(),
                                QStringLiteral("Sr(es): 0000003"),
                                QStringLiteral("CLIENTE TRES"),
                                QStringLiteral("CALLE 3"),
                                QStringLiteral("(2132) - FUNES"),
                                QStringLiteral("Santa Fe")};
    // The labels are located by their first line, so the comparison does not depend on what the
    // listing may print above them.
    const qsizetype inicio = l.indexOf(esperadas.front());
    ASSERT_GE(inicio, 0) << qPrintable(l.join('\n'));
    EXPECT_EQ(l.mid(inicio), esperadas);
    // Format "2": nine lines a label.
    p.formatoEtiquetas = QStringLiteral("2");
    const QStringList l2 = listo(p);
    const qsizetype i2 = l2.indexOf(esperadas.front());
    ASSERT_GE(i2, 0);
    // Position 6 of the expected lines is the first line of the second row of labels. In the
    // comparison above it came six lines after the first; with this format it must come nine
    // after.
    EXPECT_EQ(l2.indexOf(esperadas.at(6)) - i2, 9);
    // A name is cut to 34 on the text, whole in the cells.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET RAZONSOC='UN NOMBRE DE TREINTA Y SEIS LETRAS AB' "
                           "WHERE NUMERO='0000001'"));
    // The new name has 37 characters. Cut to 34 it ends just after LETRAS, and three blanks
    // complete the 37 columns before the label on the right.
    EXPECT_TRUE(listo(pedido("E"))
                    .contains(QStringLiteral("UN NOMBRE DE TREINTA Y SEIS LETRAS") +
                              "   CLIENTE DOS CON UN NOMBRE LARGO"));
    // The format kept changes its one position of the general data's row.
    QString fila = QStringLiteral("OTROS DATOS").leftJustified(100);
    ASSERT_FALSE(RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI00106"), fila).isEmpty());
    // The row was saved with a blank in the position of the format, and a blank reads as "1".
    EXPECT_EQ(LP::FormatoEtiquetas(), QStringLiteral("1"));
    ASSERT_TRUE(LP::GuardoFormatoEtiquetas(QStringLiteral("2")));
    EXPECT_EQ(LP::FormatoEtiquetas(), QStringLiteral("2"));
    // Index 27 counts from zero, so it is the 28th character. Comparing the complete row
    // afterwards proves that saving the format left the other 99 characters as they were.
    fila[27] = QLatin1Char('2');
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")), fila);
}

TEST_P(ListadoDeMaestros, LasEtiquetasPasanDeHojaSinLimiteDeUltimaHoja)
{
    // Pages that hold one row of labels, the first page the last one asked for.
    bool impreso = false;
    // Six lines per page leave the third customer, who opens the second row of labels, beyond page
    // 1. The label must still come out although HastaHoja is 1.
    const QStringList l = listo(pedido("E"), &impreso, 6, 1);
    EXPECT_TRUE(impreso);
    EXPECT_TRUE(l.contains(QStringLiteral("Sr(es): 0000003"))) << qPrintable(l.join('\n'));
    // The master stops at that page.
    LP::Pedido m = pedido();
    m.lineas = 2;
    const QStringList corto = listo(m, &impreso, 14, 1);
    // Stopping at the last page asked for still counts as a listing printed.
    EXPECT_TRUE(impreso);
    EXPECT_FALSE(corto.join('\n').contains(QStringLiteral("0000003 ")));
}

TEST_P(ListadoDeMaestros, ProveedoresEnDosLineasPorPais)
{
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,"
                           "PROVINCIA,IMPUESTO,CUIT,IGRBRT,TELEFONOS,AGRUPA,DESCUENTO,CONSTANCIA,"
                           "RETIVA,RETGAN) VALUES ('0000001','PROVEEDOR UNO','RUTA 9 KM 3',"
                           "'VILLA GOBERNADOR GALVEZ','2124','SF','RI','30-22222222-2','921-2',"
                           "'4555-6666','0000001',5,'S','S','N')"));
    LP::Pedido p = pedido();
    p.lado = LP::Lado::Proveedor;
    p.lineas = 2;
    const QStringList l = listo(p);
    ASSERT_GE(l.size(), 12);
    EXPECT_EQ(l.at(2), b(45) + "Listado de Proveedores ordenado por Numero");
    // The rule is at 6 and not at 7 as for the customers, because the suppliers have one selection
    // line fewer. This moves the two lines of the supplier to 10 and 11.
    EXPECT_EQ(l.mid(6, 3),
              (QStringList{ListadoDePrueba::kRaya,
                           QStringLiteral("Numero  Razon Social                   Direccion        "
                                          "              Localidad         C.P.     Pr  Agrup.    "
                                          "Telefonos"),
                           QStringLiteral("        CI Nro. C.U.I.T.   Ingresos Brutos CF Vta Bonif "
                                          "CT  Ult.Compra Imputacion M.L. Imputacion M.E. Const. "
                                          "R.IVA R.Gan")}));
    // The locality cut to 17 on the line.
    EXPECT_EQ(l.at(10), QStringLiteral("0000001 ") + a(QStringLiteral("PROVEEDOR UNO"), 30) + ' ' +
                            a(QStringLiteral("RUTA 9 KM 3"), 30) +
                            " VILLA GOBERNADOR  2124     SF " + "0000001    4555-6666");
    // The last three letters are the certificate and the two withholding marks, S, S and N as
    // loaded. The two amounts before them have no value and leave only their width in blanks.
    EXPECT_EQ(l.at(11),
              ListadoDePrueba::SinCola(
                  b(8) + "RI 30-22222222-2   " + a(QStringLiteral("921-2"), 15) + ' ' + b(2) + ' ' +
                  b(2) + ' ' + QStringLiteral("5,00").rightJustified(6) + ' ' + b(3) + ' ' + b(10) +
                  ' ' + b(12) + b(4) + b(12) + b(6) + 'S' + b(6) + 'S' + b(5) + 'N'));
    // Where the province word is the department's, the headings say so and carry the country's
    // tax identifier's caption.
    DatosGenerales.PAIS = QStringLiteral("U");
    EtiquetaIdTributaria = QStringLiteral("R.U.C.");
    const QStringList u = listo(p);
    ASSERT_GE(u.size(), 9);
    EXPECT_TRUE(u.at(7).contains(QStringLiteral("Departamento      C.P.")));
    // The caption is padded to 10 columns so that the headings after it do not move when the
    // identifier has a shorter name. For this country the gross income heading is replaced and one
    // more column closes the line.
    EXPECT_EQ(u.at(8), "        CI " + a(QStringLiteral("R.U.C."), 10) +
                           QStringLiteral("     Uso Particular  CF Vta Bonif CT  Ult.Compra "
                                          "Imputacion M.L. Imputacion M.E. Const. R.IVA R.Gan "
                                          "R.Ing.Br."));
}

TEST_P(ListadoDeMaestros, ElLibroDeCalculoTieneUnaFilaPorParte)
{
    auxiliares();
    // The global is kept here and restored before the first ASSERT that follows, because a failed
    // ASSERT leaves the function at once and would carry the changed value into other tests.
    const qint32 excel = VersionExcel;
    VersionExcel = 5;
    const QString ruta = m_carpeta.filePath(QStringLiteral("maestro.xlsx"));
    // The answer has to be ready before AbroListado, since this record carries no path of its own
    // and the file is chosen through the dialog.
    dialogos.respondoArchivo(ruta);
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    r.Fecha = QStringLiteral("31/03/2026");
    RutinasImpresion::AbroListado(r);
    LP::Pedido p = pedido();
    p.lineas = 3;
    // If opening was cancelled, Imprimo is not called and the test fails at the ASSERT below.
    const bool bien = !r.Cancelado && LP::Imprimo(r, p);
    VersionExcel = excel;
    ASSERT_TRUE(bien);
    LibroDeCalculo libro;
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
    ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    // The heading row, then one row a customer, its three lines' cells together.
    ASSERT_EQ(celdas.size(), 4u);
    // Columns count from zero: the first line of the customer fills 0 to 8, the second 9 to 26,
    // and the three auxiliary fields 27 to 29.
    EXPECT_EQ(celdas[0].value(0).toString(), QStringLiteral("Numero"));
    EXPECT_EQ(celdas[0].value(9).toString(), QStringLiteral("Fecha Credito"));
    EXPECT_EQ(celdas[0].value(26).toString(), QStringLiteral("Imputacion M.E."));
    EXPECT_EQ(celdas[0].value(27).toString(), QStringLiteral("Descuento"));
    EXPECT_EQ(celdas[0].value(29).toString(), QStringLiteral("Color"));
    EXPECT_EQ(celdas[1].value(0).toString(), QStringLiteral("0000001"));
    EXPECT_EQ(celdas[1].value(3).toString(), QStringLiteral("ROSARIO"));
    // The sheet gives the seller two columns, the number and the name, where the second line of
    // the text listing prints only the number.
    EXPECT_EQ(celdas[1].value(13).toString(), QStringLiteral("001"));
    EXPECT_EQ(celdas[1].value(14).toString(), QStringLiteral("JUAN PEREZ"));
    // The cell has to hold a value that reads as a number; the text 12,50 of the printed listing
    // would convert to 0 here.
    EXPECT_DOUBLE_EQ(celdas[1].value(27).toDouble(), 12.5);
    EXPECT_EQ(celdas[1].value(28).toString(), QStringLiteral("15/03/2026"));
    EXPECT_EQ(celdas[1].value(29).toString(), QStringLiteral("ROJO"));
    EXPECT_EQ(celdas[3].value(0).toString(), QStringLiteral("0000003"));
}

TEST_P(ListadoDeMaestros, NadaQueListarNoDejaListado)
{
    LP::Pedido p = pedido();
    // A start above the three numbers loaded, so no customer qualifies.
    p.desdeNumero = QStringLiteral("9");
    // Starts as true so that the false expected below can only come from the result of Imprimo.
    bool impreso = true;
    EXPECT_TRUE(listo(p, &impreso).isEmpty());
    EXPECT_FALSE(impreso);
}

// The TEST_P bodies above run once for each parameter instantiated here, so every expectation has
// to hold on all the engines tested.
TMOX_MOTORES_DE_PRUEBA(ListadoDeMaestros);

} // namespace
