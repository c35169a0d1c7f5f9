// A voucher's print format read from the company database and the lines one section of it
// gives, on SQLite and on PostgreSQL.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "EncriptaBarras.h"
#include "RutinasDorselFormatos.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// The FUNCION of a field, literal or control row: line character, column, field id, length,
// decimals character, alignment or repetition mark, then the text.
QString fila(QChar linea, int columna, const QString &id, int largo, QChar decimales = u' ',
             QChar marca = u' ', const QString &texto = {})
{
    // The text starts at the twelfth character, after fixed widths of 1, 3, 3, 2, 1 and 1: line
    // '1', column 10, "A02" and length 30 give "1010A0230  ". Padding does not cut a value that is
    // too wide, so callers keep the column within three digits and the length within two.
    return QString(linea) + QString::number(columna).rightJustified(3, u'0') + id.leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + decimales + marca + texto;
}

// Seven blanks take the place of the id, length, decimals and mark, so the text starts at the
// twelfth character as in fila. Column 0 puts the code before the line and 999 after it.
QString control(QChar linea, int columna, const QString &texto)
{
    return QString(linea) + QString::number(columna).rightJustified(3, u'0') + QString(7, u' ') +
           texto;
}

class Formatos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone; without
        // this check the lines below would go on to use base.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales = {};
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalCantidades = 0;
        DirectorioEmpresaActual = base->carpeta();
    }

    void TearDown() override
    {
        DatosGenerales = {};
        DirectorioEmpresaActual.clear();
        EncriptaBarras::FuenteBarrasActual.clear();
        EmpresaDePrueba::TearDown();
    }

    // One row of format "1": section letter, sequence, FUNCION.
    void guardo(const QString &seccion, int secuencia, const QString &funcion)
    {
        // Section C with sequence 2 makes the key SI6411C002; the zeros keep the rows in order
        // when keys are sorted as text.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                ConexionGestion->Comillas(QStringLiteral("SI6411") + seccion +
                                          QString::number(secuencia).rightJustified(3, u'0')) +
                QLatin1Char(',') + ConexionGestion->Comillas(funcion) + QLatin1Char(')'));
    }

    // The rows of one section, in order, read back and built into lines.
    LineasImpresion armo(const QString &seccion, const QStringList &filas,
                         const QList<double> &numeros = {}, const QStringList &etiquetas = {},
                         QString *seccionFinal = nullptr)
    {
        // T asks for the intermediate foot, built from the same stored rows as P. Rows and entries
        // use P here, while ArmoLineasImpresion still gets T, in a copy because it changes that
        // argument.
        const QString letra = seccion == QLatin1String("T") ? QStringLiteral("P") : seccion;
        for (int i = 0; i < filas.size(); ++i)
            guardo(letra, i + 1, filas.at(i));
        LeoFormatoComprobante(QStringLiteral("SI6411"), formato);
        const QStringList &entradas = letra == QLatin1String("C")   ? formato.Cabeza
                                      : letra == QLatin1String("I") ? formato.Items
                                                                    : formato.Pie;
        LineasImpresion salida;
        QString s = seccion;
        ArmoLineasImpresion(static_cast<int>(entradas.size()), s, formato, salida, numeros, numeros,
                            etiquetas);
        if (seccionFinal)
            *seccionFinal = s;
        return salida;
    }

    FormatoComprobante formato;
};

TEST_P(Formatos, LeoLasFilasDeCadaSeccionConSuImagenYSusColumnas)
{
    guardo(QStringLiteral("A"), 0, QStringLiteral("FC"));
    guardo(QStringLiteral("B"), 0,
           QStringLiteral(" fondo.png").leftJustified(90) + QStringLiteral("  120") +
               QStringLiteral("   45"));
    guardo(QStringLiteral("B"), 10, QStringLiteral("Courier New"));
    // The line character counts 1 to 9, then A to Z from 10 and a to z from 36. K is 20, the last
    // item line, y is 60, the last header line, and L and z fall one past those limits.
    guardo(QStringLiteral("C"), 1, fila(u'1', 10, QStringLiteral("A02"), 30));
    guardo(QStringLiteral("C"), 2, fila(u'1', 50, QStringLiteral("N10"), 12, u'I'));
    guardo(QStringLiteral("C"), 3, control(u'1', 0, QStringLiteral("027069")));
    guardo(QStringLiteral("C"), 4, fila(u'z', 5, QStringLiteral("A01"), 5)); // no such line
    guardo(QStringLiteral("C"), 5,
           fila(u'y', 5, QStringLiteral("L"), 4, u' ', u' ', QStringLiteral("Total general")));
    guardo(QStringLiteral("I"), 1, fila(u'K', 1, QStringLiteral("A01"), 12));
    guardo(QStringLiteral("I"), 2, fila(u'L', 1, QStringLiteral("A02"), 12)); // past line 20
    guardo(QStringLiteral("P"), 1,
           fila(u'3', 20, QStringLiteral("N10"), 12, u'I', u' ', QStringLiteral("Total:")));
    guardo(QStringLiteral("X"), 1, fila(u'1', 1, QStringLiteral("A01"), 5));

    LeoFormatoComprobante(QStringLiteral("SI6411"), formato);

    EXPECT_EQ(formato.Imagen, base->carpeta() + QStringLiteral("fondo.png"));
    EXPECT_EQ(formato.ImagenX, 120);
    EXPECT_EQ(formato.ImagenY, 45);
    ASSERT_EQ(formato.Cabeza.size(), 4);
    EXPECT_EQ(formato.Cabeza.at(0), QStringLiteral("1010A0230  "));
    EXPECT_EQ(formato.Cabeza.at(2), QStringLiteral("1000       027069") + QString(83, u' '));
    EXPECT_EQ(formato.Cabeza.at(3), QStringLiteral("y005L  04  Tota"));
    EXPECT_EQ(formato.MaximoCabeza, 60);
    EXPECT_EQ(formato.Columnas[1][Cabeza], 61);
    EXPECT_EQ(formato.Columnas[60][Cabeza], 8);
    ASSERT_EQ(formato.Items.size(), 1);
    EXPECT_EQ(formato.MaximoItems, 20);
    EXPECT_EQ(formato.Columnas[20][Items], 12);
    ASSERT_EQ(formato.Pie.size(), 1);
    // The prefix of a field is padded to 15 characters, the six of Total: and 9 blanks, whereas a
    // literal's text is cut to its own length, as Tota above.
    EXPECT_EQ(formato.Pie.at(0), QStringLiteral("3020N1012I Total:") + QString(9, u' '));
    EXPECT_EQ(formato.MaximoPie, 3);
    EXPECT_TRUE(EncriptaBarras::FuenteBarrasActual.isEmpty());
}

TEST_P(Formatos, UnaClaveSinFilasDejaTodoVacioYNoTomaOtrosFormatos)
{
    guardo(QStringLiteral("C"), 1, fila(u'1', 1, QStringLiteral("A02"), 30));
    // "_" would match any format code if the key reached LIKE unescaped.
    LeoFormatoComprobante(QStringLiteral("SI641_"), formato);
    EXPECT_TRUE(formato.Cabeza.isEmpty());
    EXPECT_EQ(formato.MaximoCabeza, 0);
    EXPECT_EQ(formato.Columnas[1][Cabeza], 0);

    LineasImpresion salida;
    QString seccion = QStringLiteral("C");
    // The count says 5 while Cabeza is empty: the call has to cope with the missing entries and
    // leave each line empty.
    ArmoLineasImpresion(5, seccion, formato, salida, {}, {}, {});
    for (const QString &linea : salida.Lineas)
        EXPECT_TRUE(linea.isEmpty());
}

// The barcode font comes from the control row on the same line as the barcode field, and its name
// ends before the size, whether SIZE is in capitals or not. The header rows are still stored at
// the second read, so the foot's 128AB has to win over them.
TEST_P(Formatos, LaFuenteDeBarrasEsLaDeLaLineaDelCodigoYElPieGana)
{
    guardo(QStringLiteral("C"), 1,
           control(u'4', 0, QStringLiteral("PF Interleaved 2 of 5 size:12")));
    guardo(QStringLiteral("C"), 2, fila(u'4', 10, QStringLiteral("A48"), 42));
    LeoFormatoComprobante(QStringLiteral("SI6411"), formato);
    EXPECT_EQ(EncriptaBarras::FuenteBarrasActual, QStringLiteral("PF Interleaved 2 of 5"));

    guardo(QStringLiteral("P"), 1, control(u'2', 0, QStringLiteral("128AB SIZE:14")));
    guardo(QStringLiteral("P"), 2, fila(u'2', 10, QStringLiteral("A31"), 42));
    LeoFormatoComprobante(QStringLiteral("SI6411"), formato);
    EXPECT_EQ(EncriptaBarras::FuenteBarrasActual, QStringLiteral("128AB"));
}

TEST_P(Formatos, LasFilasDeControlDanSusCaracteresOSuNombre)
{
    // A numeric text is read in groups of three decimal digits: 027069 gives 27 and 69, ESC and E.
    // In 0-1300069 the groups are 0-1, 300 and 069, and just the last is a code. A font name is
    // kept whole, in capitals.
    const LineasImpresion salida =
        armo(QStringLiteral("C"),
             {control(u'1', 0, QStringLiteral("027069")), control(u'1', 999, QStringLiteral("012")),
              fila(u'1', 1, QStringLiteral("A01"), 5),
              control(u'2', 0, QStringLiteral("Courier New size:10")),
              // A group that is no code from 0 to 255 is left out.
              control(u'3', 0, QStringLiteral("0-1300069")), control(u'4', 0, QString())},
             {}, {QString(), QStringLiteral("Hola")});
    // Control[1] goes out before the line and Control[2] after it. E is written \x45 because a
    // plain E would be read as one more digit of \x1b.
    EXPECT_EQ(salida.Control[1][1], QStringLiteral("\x1b\x45"));
    EXPECT_EQ(salida.Control[2][1], QStringLiteral("\x0c"));
    EXPECT_EQ(salida.Lineas[1], QStringLiteral("Hola "));
    EXPECT_EQ(salida.Control[1][2], QStringLiteral("COURIER NEW SIZE:10"));
    EXPECT_EQ(salida.Control[1][3], QStringLiteral("E"));
    EXPECT_TRUE(salida.Control[1][4].isEmpty());
}

TEST_P(Formatos, LaInstalacionDoltLlamaASusMacrosConLosCodigosUnoYDos)
{
    DatosGenerales.NMOD = QStringLiteral("DOLT");
    const LineasImpresion salida =
        armo(QStringLiteral("C"),
             {control(u'1', 0, QStringLiteral("001")), control(u'2', 0, QStringLiteral("002")),
              control(u'3', 999, QStringLiteral("001"))});
    const QString resto = QStringLiteral("Y\x1b&f2X\x1b&l2E\x1b&a1R\x1b&a1C");
    EXPECT_EQ(salida.Control[1][1], QStringLiteral("\x1b&f12") + resto);
    EXPECT_EQ(salida.Control[1][2], QStringLiteral("\x1b&f13") + resto);
    EXPECT_EQ(salida.Control[2][3], QString(QChar(1))); // only before the line
}

TEST_P(Formatos, LosCamposSeEscribenEnSuColumnaConSuPrefijoYSinAlargarLaLinea)
{
    // A field's number is its index: N01 prints numeros[1] and A01 prints etiquetas[1], so entry 0
    // is filler.
    const QList<double> numeros{0, 1234.5, 0, 99, 5000000};
    const QStringList etiquetas{QString(), QStringLiteral("  Perez  "),
                                QStringLiteral("Un texto demasiado largo"), QStringLiteral("   ")};
    const LineasImpresion salida = armo(
        QStringLiteral("P"),
        {fila(u'1', 20, QStringLiteral("N01"), 10, u'I', u' ', QStringLiteral("Total:")),
         fila(u'1', 35, QStringLiteral("N02"), 6, u'0', u' ', QStringLiteral("Cero:")),
         fila(u'1', 45, QStringLiteral("N04"), 10, u'0', u'N'),
         fila(u'2', 1, QStringLiteral("A01"), 10, u' ', u'D'),
         fila(u'2', 12, QStringLiteral("A02"), 8),
         fila(u'2', 21, QStringLiteral("A03"), 5, u' ', u' ', QStringLiteral("Nada")),
         fila(u'3', 1, QStringLiteral("L"), 20, u' ', u'S', QStringLiteral("-")),
         // Fields the arrays do not reach print blanks.
         fila(u'4', 1, QStringLiteral("A70"), 5), fila(u'4', 7, QStringLiteral("N70"), 5, u'0'),
         // A prefix with no room before its column keeps its end.
         fila(u'5', 6, QStringLiteral("N03"), 4, u'0', u' ', QStringLiteral("Cantidad pedida")),
         fila(u'6', 5, QStringLiteral("N01"), 3, u'2')},
        numeros, etiquetas);
    // N01 starts at column 20 and its 15-character prefix at 5; the amount is right-aligned up to
    // 29. N02 is zero, so neither the value nor Cero: appears. N04 fills 45 to 54, and with its
    // mark N it prints without thousands dots.
    EXPECT_EQ(salida.Lineas[1], QString(4, u' ') + QStringLiteral("Total:") + QString(11, u' ') +
                                    QStringLiteral("1.234,50") + QString(18, u' ') +
                                    QStringLiteral("5000000"));
    // Labels are trimmed first: Perez is pushed right by mark D, the next is cut to 8, and the
    // blank one leaves out its prefix Nada.
    EXPECT_EQ(salida.Lineas[2], QStringLiteral("     Perez Un texto") + QString(6, u' '));
    EXPECT_EQ(salida.Lineas[3], QString(20, u'-'));
    EXPECT_EQ(salida.Lineas[4], QString(11, u' '));
    EXPECT_EQ(salida.Lineas[5], QStringLiteral("edida  99"));
    EXPECT_EQ(salida.Lineas[6], QStringLiteral("    ***"));
    EXPECT_TRUE(salida.Lineas[7].isEmpty());
}

TEST_P(Formatos, ElPieIntermedioSoloLlevaLosLiteralesMarcados)
{
    QString seccion;
    // LS is a literal flagged for this foot and prints, cut to 9. The plain literal and N10 (55,
    // at index 10) leave blanks up to 17 + 6 - 1 = 22, hence the 13 after Transport. The control
    // row still acts.
    const LineasImpresion salida = armo(
        QStringLiteral("T"),
        {fila(u'1', 1, QStringLiteral("LS"), 9, u' ', u' ', QStringLiteral("Transporte")),
         fila(u'1', 11, QStringLiteral("L"), 5, u' ', u' ', QStringLiteral("Total")),
         fila(u'1', 17, QStringLiteral("N10"), 6, u'0'), control(u'1', 0, QStringLiteral("012"))},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 55}, {}, &seccion);
    EXPECT_EQ(seccion, QStringLiteral("P"));
    EXPECT_EQ(salida.Lineas[1], QStringLiteral("Transport") + QString(13, u' '));
    EXPECT_EQ(salida.Control[1][1], QStringLiteral("\x0c"));
}

TMOX_MOTORES_DE_PRUEBA(Formatos);

} // namespace
