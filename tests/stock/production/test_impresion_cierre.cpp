// The product-entry voucher of a closing on each engine, printed on a direct printer's port:
// the serials four to a field from field 18, every copy of every copy row before the single
// "Impresión Correcta ?", the reprint with the same comment, and nothing for a code without
// copies.

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FilasDeFormato.h"
#include "ImpresionCierre.h"

#include <gtest/gtest.h>

namespace {

const QString kTituloCierre = QStringLiteral("Actualización y Cierre de Ordenes de Producción");

// Both tests share one setup: an article with serials, one order, two voucher codes, two copy rows
// and a direct printer with formats for header, items and foot. The expected lines in the tests
// follow from the columns and widths set here, so changing a format means changing them too.
class ImpresionCierrePrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The settings are global to the process, so they are copied before the first change and
        // put back in TearDown.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.PAIS.clear();
        filaTablas(QStringLiteral("SI121EP"), FilaCodificada({{1, QStringLiteral("ENTRADA PROD")},
                                                              {16, QStringLiteral("VM")},
                                                              {19, QStringLiteral("1")},
                                                              {21, QStringLiteral("1")},
                                                              {22, QStringLiteral("E")}}));
        // Same as the code above but without fields 19 and 21; this is the code for which nothing
        // may print.
        filaTablas(QStringLiteral("SI121EN"), FilaCodificada({{1, QStringLiteral("SIN COPIAS")},
                                                              {16, QStringLiteral("VM")},
                                                              {22, QStringLiteral("E")}}));
        filaTablas(QStringLiteral("SI15102"), QStringLiteral("TERMINADOS"));
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(QStringLiteral("PROD"));
        a.setDESCRIP(QStringLiteral("PRODUCTO"));
        a.setNROSERIE(QStringLiteral("S"));
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
        // Item 0000 is the header row that cierre() reads back by this number.
        ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                               "UTILIZADO,UTILIZADOP,FECEMISION,FECAPROBADA) VALUES ('00000009',"
                               "'0000','PROD','05',20,0,0,'2026-04-01','2026-04-02')"));
        m_puerto = definoMatricialEnPuerto();
        // Column plus width gives the blanks of the expected header: "COPIA 1" takes 7 of 8 places
        // and column 9 is empty, so two blanks come before the number at 10; its 13 characters end
        // at 22, leaving two more before the comment at 25.
        formatoDePrueba(QStringLiteral("1"), "C",
                        {CampoDeFormato(u'1', 1, "A02", 8), CampoDeFormato(u'1', 10, "A03", 14),
                         CampoDeFormato(u'1', 25, "A22", 10)});
        QStringList items{CampoDeFormato(u'1', 1, "A12", 4), CampoDeFormato(u'1', 6, "A01", 4),
                          CampoDeFormato(u'1', 11, "N01", 6, u'2')};
        for (int s = 18; s <= 22; ++s)
            items << CampoDeFormato(QChar(u'0' + (s - 16)), 1,
                                    QByteArray("A" + QByteArray::number(s)).constData(), 64);
        formatoDePrueba(QStringLiteral("1"), "I", items);
        formatoDePrueba(QStringLiteral("1"), "P", {CampoDeFormato(u'1', 1, "N01", 6, u'2')});
        for (const char *fila : {"1", "2"})
            filaTablas(QStringLiteral("SI141VM1") + QLatin1String(fila),
                       FilaCodificada({{1, QStringLiteral("COPIA ") + QLatin1String(fila)},
                                       {16, QStringLiteral("S")},
                                       {17, QStringLiteral("00")},
                                       {19, QStringLiteral("00")},
                                       {21, QStringLiteral("00")},
                                       {23, QStringLiteral("2")},
                                       {24, QStringLiteral("1")},
                                       {25, QStringLiteral("0")},
                                       {26, QStringLiteral("S")},
                                       {72, QStringLiteral("1")}}));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EstacionDePrueba::TearDown();
    }

    // Builds a closing of 20 units with 20 serials; the code in slot 1 decides whether it has a
    // voucher, and the number in the same slot prints after the branch as 0001-00000031.
    CierreOrdenes::Cierre cierre(const char *codigo)
    {
        CierreOrdenes::Cierre c;
        c.proceso = 1;
        c.orden.setConexionActiva(*ConexionGestion);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(c.orden.Leer(QStringLiteral("00000009"), ClsOrdprod::Cabecera));
        c.emision = QDate(2026, 5, 4);
        c.sucursal = QStringLiteral("0001");
        c.codigos[1] = QLatin1String(codigo);
        c.numeros[1] = QStringLiteral("00000031");
        c.comentario = QStringLiteral("URGENTE\nSEGUNDA");
        CierreOrdenes::Grupo &g = c.grupos[0];
        g.cantidad = 20;
        g.deposito = QStringLiteral("02");
        // The serials run together in one string, each padded to 15 characters, the last one too:
        // S005 starts at offset 60 and the whole is 300 long.
        for (int i = 1; i <= 20; ++i)
            g.series += QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')).leftJustified(15);
        return c;
    }
    // The lines the port received, without control codes, blank lines or trailing blanks.
    QStringList imprimo(const CierreOrdenes::Cierre &c)
    {
        // The port's end is opened before printing and read after it.
        ExtremoDelPuerto extremo(m_puerto);
        CierreOrdenes::ImprimoComprobante(c, kTituloCierre);
        QStringList lineas;
        QByteArray limpio;
        const QByteArray recibido = extremo.recibido();
        for (qsizetype i = 0; i < recibido.size(); ++i) {
            const char ch = recibido.at(i);
            // An escape drops itself and the one byte after it. Other control codes go too, except
            // the line feed that splits the lines.
            if (ch == '\x1B')
                ++i;
            else if (static_cast<unsigned char>(ch) >= 32 || ch == '\n')
                limpio += ch;
        }
        for (QString l : QString::fromLatin1(limpio).split(QLatin1Char('\n'))) {
            // Only the right side is cut: leading blanks show the column, as in " 20,00" from a
            // field of 6.
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            if (!l.isEmpty())
                lineas << l;
        }
        return lineas;
    }
    // Returns the text of every dialog shown, so an unexpected message also breaks the comparison.
    QStringList preguntas() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }

    // The word struct is needed because the global variable of the same name hides the type.
    struct DatosGenerales m_datos;
    QString m_puerto;
};

TEST_P(ImpresionCierrePrueba, LasSeriesVanDeACuatroYCadaCopiaSaleAntesDeLaPregunta)
{
    const auto serie = [](int i) { return QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')); };
    QStringList voucher;
    for (const char *fila : {"1", "2"})
        voucher << QStringLiteral("COPIA ") + QLatin1String(fila) +
                       QStringLiteral("  0001-00000031  URGENTE");
    QStringList cuerpo{QStringLiteral("0001 PROD  20,00")};
    for (int campo = 0; campo < 5; ++campo) {
        QString l;
        // Field 1 gives S005 to S008, field 4 ends at S020. Each takes 16 places, its 15 and a
        // blank.
        for (int k = 1; k <= 4; ++k)
            l += serie(campo * 4 + k).leftJustified(16);
        cuerpo << l.trimmed();
    }
    cuerpo << QStringLiteral(" 20,00") << QStringLiteral("Ferreteria Sur");
    // Both copies of the first row come before those of the second. A voucher is 9 lines, so a
    // round is 36.
    QStringList una;
    for (const QString &cabeza : voucher)
        for (int copia = 0; copia < 2; ++copia)
            una << cabeza << cuerpo;

    // Wrong once: all four again, under the same comment, before the second question.
    dialogos.respondo(Dialogos::Respuesta::No);
    // Both answers are queued beforehand, since the questions come up inside the print call.
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = imprimo(cierre("EP"));
    EXPECT_EQ(lineas, una + una);
    EXPECT_EQ(preguntas(), (QStringList{QStringLiteral("Impresión Correcta ?"),
                                        QStringLiteral("Impresión Correcta ?")}));
}

TEST_P(ImpresionCierrePrueba, SinCopiasOSinCantidadNadaSeImprime)
{
    // The 20 serials stay in place, so the quantity alone makes the difference.
    CierreOrdenes::Cierre sinCantidad = cierre("EP");
    sinCantidad.grupos[0].cantidad = 0;
    for (const CierreOrdenes::Cierre &c : {cierre("EN"), sinCantidad}) {
        // The check says no, and the print call made regardless must still ask nothing. The
        // dialogs accumulate over both cases.
        EXPECT_FALSE(CierreOrdenes::Imprime(c));
        CierreOrdenes::ImprimoComprobante(c, kTituloCierre);
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
    }
}

TMOX_MOTORES_DE_PRUEBA(ImpresionCierrePrueba);

} // namespace
