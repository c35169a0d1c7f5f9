// The import reception's item dialog offscreen, on each engine: the sizes grid of the article's
// curve with its stock, only its quantities typed and summed into quantity and packages; serials
// loaded from a start number at its width and accepted back into the record's slots; an
// automatic acceptance that stops on a wrong serial count; the serial lookup's answer placed
// and checked.

#include "EditNumero.h"
#include "EmpresaRecepcionOrden.h"
#include "FRMArtRecOrdenCarga.h"
#include "GrillaArreglo.h"
#include "ParametrosConsulta.h"
#include "Ventanas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace PruebasRecepcionOrden;

class DialogoItemRecepcionOrden : public EmpresaRecepcionOrden
{
protected:
    void SetUp() override
    {
        EmpresaRecepcionOrden::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
        filaTablas(QStringLiteral("SI16101"), QStringLiteral("Unidad"));
        filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("S   M   L   "));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T1' WHERE NUMERO = 'P1'"));
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS,TALLE00) VALUES ('P1','01','0','0',7,7,7)"));
    }
    static RegistroItemRecepcion registro(const char *articulo)
    {
        RegistroItemRecepcion r;
        r.Articulo = QLatin1String(articulo);
        r.Deposito = QStringLiteral("01");
        r.CambiaDeposito = QStringLiteral("N");
        r.Cantidad = r.Bultos = 2;
        r.Precio = 100;
        r.ItemOrden = QStringLiteral("001");
        r.FechaContable = qint32(QDate(1899, 12, 30).daysTo(QDate(2026, 3, 2)));
        return r;
    }
    template <class T> static T *en(FRMArtRecOrdenCarga &d, const char *nombre)
    {
        return qobject_cast<T *>(d.Control(QString::fromLatin1(nombre)));
    }
    static bool celda(GrillaArreglo *grilla, int fila, int columna, const QString &texto)
    {
        QAbstractItemModel *m = grilla->Vista()->model();
        return m->setData(m->index(fila, columna), texto, Qt::EditRole);
    }
};

TEST_P(DialogoItemRecepcionOrden, LosTallesSumanCantidadYBultos)
{
    RegistroItemRecepcion r = registro("P1");
    r.CantTalle[0] = 2;
    FRMArtRecOrdenCarga d(r);
    d.show();
    GrillaArreglo *talles = d.TalleT();
    ASSERT_TRUE(talles->isEnabled());
    EXPECT_EQ(talles->Columna(1).Caption, QStringLiteral("S"));
    EXPECT_FALSE(talles->Columna(4).Visible) << "a size without a name is hidden";
    const QAbstractItemModel *m = talles->Vista()->model();
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("2"));
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), QStringLiteral("7")) << "the stock of S";
    EXPECT_FALSE(celda(talles, 1, 2, QStringLiteral("4"))) << "only the quantities are typed";
    EXPECT_TRUE(celda(talles, 0, 2, QStringLiteral("3")));
    EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTCantidad")->Valor(), 5);
    EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTBultos")->Valor(), 5);
    d.Aceptar();
    EXPECT_EQ(CodigoConsulta, RegistroItemRecepcion::Aceptado)
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(r.CantTalle[0], 2.f);
    EXPECT_FLOAT_EQ(r.CantTalle[1], 3.f);
    EXPECT_DOUBLE_EQ(r.Cantidad, 5);
    // An article without a curve keeps the grid locked.
    RegistroItemRecepcion sin = registro("D1");
    FRMArtRecOrdenCarga otro(sin);
    EXPECT_FALSE(otro.TalleT()->isEnabled());
}

TEST_P(DialogoItemRecepcionOrden, LasSeriesSeCarganDesdeUnNumeroYVuelvenAlRegistro)
{
    RegistroItemRecepcion r = registro("S1");
    r.Cantidad = r.Bultos = 4;
    FRMArtRecOrdenCarga d(r);
    d.show();
    ASSERT_TRUE(d.TBLNumeroSerie()->isEnabled());
    auto *inicio = en<QLineEdit>(d, "TXTSerie");
    auto *ejecutar = en<QPushButton>(d, "CMDEjecutar");
    EXPECT_EQ(ejecutar->text(), QStringLiteral("Pega&r"));
    inicio->setText(QStringLiteral("0998"));
    EXPECT_EQ(ejecutar->text(), QStringLiteral("E&jecutar"));
    d.Ejecutar();
    d.Aceptar();
    ASSERT_EQ(CodigoConsulta, RegistroItemRecepcion::Aceptado)
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ((QStringList{r.Series[0], r.Series[1], r.Series[2], r.Series[3], r.Series[4]}),
              (QStringList{QStringLiteral("0998"), QStringLiteral("0999"), QStringLiteral("1000"),
                           QStringLiteral("1001"), QString()}));
}

// The right button on a serial column asks the serial lookup for the article's serials; the
// serials chosen fill the cells from there, each checked as if typed (one already received is
// refused and leaves its cell to the next).
TEST_P(DialogoItemRecepcionOrden, LaConsultaDeSeriesLlenaLasCeldasYLasControla)
{
    ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES "
                           "('S1','RAD-000200','01')"));
    QString pedido;
    Ventanas::Registro(QStringLiteral("FRMConsVarias"), [&pedido](QWidget *padre) {
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, [d, &pedido] {
            pedido = SubtipoConsulta + u'/' + CodigoConsulta;
            CodigoConsulta = QStringLiteral("RAD-000200     RAD-000201     RAD-000202     ");
            d->accept();
        });
        return d;
    });
    RegistroItemRecepcion r = registro("S1");
    r.Signo = QStringLiteral("E");
    r.Cantidad = r.Bultos = 2;
    FRMArtRecOrdenCarga d(r);
    d.show();
    GrillaArreglo *series = d.TBLNumeroSerie();
    series->setCeldaActual(0, 2);
    QTest::mouseClick(series->Vista()->viewport(), Qt::RightButton, {},
                      series->Vista()->visualRect(series->Vista()->model()->index(0, 2)).center());
    Ventanas::Retiro(QStringLiteral("FRMConsVarias"));
    EXPECT_EQ(pedido, QStringLiteral("SERIE/ERS1") + QString(18, u' '));
    const QAbstractItemModel *m = series->Vista()->model();
    EXPECT_EQ((QStringList{m->data(m->index(0, 2)).toString(), m->data(m->index(1, 0)).toString()}),
              (QStringList{QStringLiteral("RAD-000201"), QStringLiteral("RAD-000202")}));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Número de Serie Existente")})
        << "the serial received before is refused";
}

// Accepted by itself when shown, an item with a wrong serial count stays open with its message.
TEST_P(DialogoItemRecepcionOrden, LaAceptacionAutomaticaEsperaSiFaltanSeries)
{
    RegistroItemRecepcion r = registro("S1");
    r.AutoAceptar = QStringLiteral("S");
    r.Series[0] = QStringLiteral("N1");
    CodigoConsulta.clear();
    FRMArtRecOrdenCarga d(r);
    d.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogos.textos().isEmpty(); }, 5000));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral(
                                     "Números de serie Ingresados No coinciden con la cantidad.")});
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    EXPECT_EQ(r.AutoAceptar, QStringLiteral("N"));
}

TMOX_MOTORES_DE_PRUEBA(DialogoItemRecepcionOrden);

} // namespace
