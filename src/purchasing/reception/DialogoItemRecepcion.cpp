#include "DialogoItemRecepcion.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "ParametrosConsulta.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselListas.h"
#include "TablasCombos.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QShowEvent>
#include <QTimer>

DialogoItemRecepcion::DialogoItemRecepcion(RegistroItemRecepcion &registro, QWidget *padre)
    : QDialog(padre), m_registro(registro)
{
}

DialogoItemRecepcion::~DialogoItemRecepcion() = default;

QWidget *DialogoItemRecepcion::Control(const QString &nombre) const
{
    return m_campos->Control(nombre);
}

ComboMultiColumna *DialogoItemRecepcion::preparoComunes()
{
    control<EditNumero>("TXTBultos")->setFmtDecDigits(DatosGenerales.DecimalBultos);
    control<EditNumero>("TXTCantidad")->setFmtDecDigits(DatosGenerales.DecimalCantidades);
    control<EditNumero>("TXTPrecio")
        ->setFmtDecDigits(m_registro.Moneda == QLatin1String("L")
                              ? DatosGenerales.DecimalPrecios
                              : DatosGenerales.DecimalPreciosME);
    auto *deposito = control<ComboMultiColumna>("COMDeposito");
    RutinasDorsel::CargoComboTablas(*deposito, QStringLiteral("15"), 2, 15, QStringLiteral("DREC"));
    RutinasDorsel::QuitoItemsRestringidos(*deposito, QStringLiteral("D"), 2);
    return deposito;
}

void DialogoItemRecepcion::muestroComunes(ComboMultiColumna &deposito)
{
    const RegistroItemRecepcion &r = m_registro;
    control<QLineEdit>("TXTArticulo")->setText(r.Articulo);
    control<QLineEdit>("TXTDescripcion")->setText(r.Descripcion);
    if (!r.Deposito.isEmpty())
        RutinasGenerales::AsignoCombo(deposito, r.Deposito);
    deposito.setEnabled(r.CambiaDeposito == QLatin1String("S"));
    control<EditNumero>("TXTBultos")->setValor(r.Bultos);
    control<EditNumero>("TXTCantidad")->setValor(r.Cantidad);
    control<EditNumero>("TXTPrecio")->setValor(r.Precio);
}

void DialogoItemRecepcion::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_registro.AutoAceptar != QLatin1String("S"))
        return;
    m_registro.AutoAceptar = QStringLiteral("N");
    QTimer::singleShot(0, this, [this] { Aceptar(); });
}

void DialogoItemRecepcion::closeEvent(QCloseEvent *evento)
{
    evento->accept();
    done(QDialog::Rejected);
}

void DialogoItemRecepcion::reject()
{
    CodigoConsulta = QStringLiteral("Cancelar");
    QDialog::reject();
}
