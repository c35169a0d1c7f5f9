// The serial numbers of a closing's product on each engine: the table's generation from a first
// serial, the checks of a cell typed, and the dialog that accepts only as many serials as the
// quantity, none repeated or already in stock, generated or typed.

#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMCierreOrdenesSeries.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

const QString kTituloSeries = QStringLiteral("Números de Serie");

class SeriesCierrePrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES "
                               "('PROD','0102','01')"));
    }
    static QStringList series(const ArregloLineas &t)
    {
        QStringList s;
        for (int j = 0; j < 40; ++j)
            if (!t(j / 2, 2 * (j % 2)).isEmpty())
                s << t(j / 2, 2 * (j % 2)) + QLatin1Char('|') + t(j / 2, 2 * (j % 2) + 1);
        return s;
    }
    QStringList textos() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }
};

TEST_P(SeriesCierrePrueba, LaCargaAutomaticaSigueLaNumeracionDelPrimero)
{
    ArregloLineas t(SeriesCierre::kFilas, SeriesCierre::kColumnas);
    t(5, 0) = QStringLiteral("VIEJA");
    SeriesCierre::Genero(t, QStringLiteral("0099"), 3, QStringLiteral("31/12/2027"));
    EXPECT_EQ(series(t), (QStringList{"0099|31/12/2027", "0100|31/12/2027", "0101|31/12/2027"}));
    EXPECT_EQ(t(1, 0), QStringLiteral("0101")) << "slot 2 is the second row's first serial";
    SeriesCierre::Genero(t, QStringLiteral("A100"), 2, {});
    EXPECT_EQ(series(t), (QStringList{"0000|", "0001|"}));
    SeriesCierre::Genero(t, QStringLiteral("7"), 45, {});
    EXPECT_EQ(SeriesCierre::Cuento(t), 40);
}

// A serial typed again, in another row and either serial column, or one already in stock is
// refused with its message and its cell emptied; a date that is none is refused.
TEST_P(SeriesCierrePrueba, UnaSerieRepetidaOExistenteSeRechazaAlTeclearla)
{
    ArregloLineas t(SeriesCierre::kFilas, SeriesCierre::kColumnas);
    t(0, 0) = QStringLiteral("A1");
    const struct
    {
        int fila, columna;
        const char *texto;
        bool pasa;
        const char *mensaje;
    } casos[] = {
        {3, 2, "A1", false, "Número de Serie Duplicado"},
        {3, 0, " A1 ", false, "Número de Serie Duplicado"},
        {4, 0, "0102", false, "Número de Serie Existente"},
        {4, 2, "A2", true, nullptr},
        {4, 3, "31/02/2027", false, nullptr},
        {4, 1, "28/02/2027", true, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        dialogos.olvido();
        QString texto = QLatin1String(c.texto);
        t(c.fila, c.columna) = texto;
        EXPECT_EQ(SeriesCierre::ControloCelda(t, c.fila, c.columna, texto, QStringLiteral("PROD"),
                                              QStringLiteral("E"), kTituloSeries),
                  c.pasa);
        if (c.mensaje) {
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.mensaje)});
            EXPECT_TRUE(texto.isEmpty());
            EXPECT_TRUE(t(c.fila, c.columna).isEmpty());
        }
    }
    // Another article's serial of the same number is no repeat.
    QString otra = QStringLiteral("0102");
    EXPECT_TRUE(SeriesCierre::ControloCelda(t, 6, 0, otra, QStringLiteral("OTRO"),
                                            QStringLiteral("E"), kTituloSeries));
}

// The dialog: a count that differs from the quantity is refused, a generated serial already in
// stock is refused naming it, and the accepted table goes back slot by slot; cancelling keeps
// what was typed for the next attempt.
TEST_P(SeriesCierrePrueba, ElDialogoAceptaSoloLaCantidadYSeriesNuevas)
{
    CierreOrdenes::EntradaSeries e;
    e.articulo = QStringLiteral("PROD");
    e.cantidad = 3;
    e.vencimiento = QStringLiteral("31122027");
    e.series[0] = QStringLiteral("X9");
    {
        FRMCierreOrdenesSeries d(e);
        EXPECT_EQ(qobject_cast<EditFecha *>(d.Control(QStringLiteral("TXTFechaVto")))->Valor(),
                  QDate(2027, 12, 31));
        EXPECT_TRUE(e.vencimiento.isEmpty());
        d.Acepto();
        EXPECT_EQ(textos(), QStringList{"Números de serie Ingresados\nNo coinciden con la "
                                        "cantidad."});
        qobject_cast<QLineEdit *>(d.Control(QStringLiteral("TXTSerie")))
            ->setText(QStringLiteral("0100"));
        d.Ejecuto();
        dialogos.olvido();
        d.Acepto();
        EXPECT_EQ(textos(), QStringList{"Número de Serie Existente: 0102"});
        EXPECT_EQ(d.result(), 0);
        d.Cancelo();
        EXPECT_EQ(d.result(), int(QDialog::Rejected));
    }
    EXPECT_EQ(e.series[2], QStringLiteral("0102"));
    EXPECT_EQ(e.fechas[0], QStringLiteral("31/12/2027"));

    e.series[2] = QStringLiteral("0200");
    FRMCierreOrdenesSeries d(e);
    dialogos.olvido();
    d.Acepto();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(e.series[0] + e.series[1] + e.series[2], QStringLiteral("010001010200"));
}

TMOX_MOTORES_DE_PRUEBA(SeriesCierrePrueba);

} // namespace
