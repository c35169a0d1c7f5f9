#include "FRMArtRecCarga.h"

#include "CargaMovimiento.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "Sistema.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;

constexpr int kFilasSeries = RegistroItemRecepcion::kSeries / 2;

Campos::Campo campo(const char *nombre, const char *etiqueta, Tipo tipo, bool alLado = false,
                    int largo = 0)
{
    return Campos::Abierto(nombre, etiqueta, tipo, "", largo, alLado);
}

} // namespace

FRMArtRecCarga::FRMArtRecCarga(RegistroItemRecepcion &registro, const QString &proveedor,
                               QWidget *padre)
    : DialogoItemRecepcion(registro, padre), m_proveedor(proveedor), m_series(kFilasSeries, 4),
      m_grillaSeries(new GrillaArreglo), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    m_articulo.setConexionActiva(Gestion());
    setObjectName(QStringLiteral("FRMArtRecCarga"));
    setWindowTitle(QStringLiteral("Recepción de  Artículos"));
    m_grillaSeries->setObjectName(QStringLiteral("TBLNumeroSerie"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    Campos::Campo descripcion = campo("TXTDescripcion", "", Tipo::Texto, true, 50);
    descripcion.enCelda = true;
    descripcion.celdas = 3;
    Campos::Campo series = campo("TBLNumeroSerie", "", Tipo::Propio);
    series.crear = [this] { return m_grillaSeries; };
    series.celdas = 4;
    std::vector<Campos::Campo> campos = {
        campo("TXTArticulo", "A&rtículo", Tipo::Texto, false, 20),
        std::move(descripcion),
        campo("COMDeposito", "&Depósito", Tipo::Combo),
        campo("TXTBultos", "&Bultos", Tipo::Numero),
        campo("TXTCantidad", "&Unidades", Tipo::Numero, true),
        campo("TXTPrecio", "Prec&io", Tipo::Numero),
        campo("TXTDescuento", "D&escuento", Tipo::Numero, true),
        campo("TXTPartida", "Par&tida", Tipo::Texto, false, 12),
        campo("CHKCumplido", "Dar p&or cumplido este ítem", Tipo::Casilla, true),
        std::move(series),
    };
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos));
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);

    GrillasItem::ArmoSeries(*m_grillaSeries, m_series, 2300, 1800);
    m_grillaSeries->setMinimumHeight(160);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grillaSeries,
                                                  QStringLiteral("Recepcion Items Series"));
    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    m_opciones = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("IR"), PerfilUsuario);
    const auto barrada = [this](int posicion) {
        return m_opciones.mid(posicion - 1, 1) == QLatin1String("S");
    };
    ComboMultiColumna *deposito = preparoComunes();
    control<EditNumero>("TXTDescuento")->setFmtDecDigits(2);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, CMDCancelar);
    m_grillaSeries->setControlCelda([this](int fila, int columna, QString &texto) {
        const CargaMovimiento::ItemSerie item{
            m_articulo.NUMERO(), m_registro.Signo, {}, windowTitle()};
        const bool aceptada =
            CargaMovimiento::ControloCeldaSerie(m_series, fila, columna, texto, item);
        m_grillaSeries->Refresco();
        return aceptada;
    });
    connect(control<QLineEdit>("TXTArticulo"), &QLineEdit::textEdited, this,
            [this] { m_leido = false; });
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { reject(); });

    // The line as the window hands it.
    const RegistroItemRecepcion &r = registro;
    muestroComunes(*deposito);
    control<EditNumero>("TXTDescuento")->setValor(double(r.Descuento));
    control<QLineEdit>("TXTPartida")->setText(r.Partida);
    control<QCheckBox>("CHKCumplido")->setChecked(r.Cumplido == QLatin1String("S"));
    const bool libre = r.PrecioFijo == QLatin1String("N");
    const bool recibeFactura = !barrada(13);
    control<EditNumero>("TXTPrecio")->setEnabled(libre && recibeFactura && !barrada(5));
    control<EditNumero>("TXTDescuento")->setEnabled(libre && recibeFactura && !barrada(4));
    const bool conOrden = !r.ItemOrden.isEmpty() && r.Signo != QLatin1String("S") &&
                          r.DiferenciaPrecio != QLatin1String("S");
    auto *cumplido = control<QCheckBox>("CHKCumplido");
    cumplido->setEnabled(conOrden && !barrada(9));
    if (conOrden)
        cumplido->setText(QStringLiteral("Dar p&or cumplido el ítem ") + r.ItemOrden);
    for (int k = 0; k < RegistroItemRecepcion::kSeries; ++k) {
        const int f = CargaMovimiento::FilaDeSlot(k);
        const int c = CargaMovimiento::ColumnaDeSlot(k);
        m_series(f, c) = r.Series[std::size_t(k)];
        m_series(f, c + 1) = r.VtoSeries[std::size_t(k)];
    }
    m_grillaSeries->Refresco();
    if (!r.Articulo.isEmpty()) {
        // The article of a line already entered stays.
        m_leido = m_articulo.Leer(r.Articulo);
        control<QLineEdit>("TXTArticulo")->setEnabled(false);
    }
    m_grillaSeries->setEnabled(usaSeries());
    resize(720, 480);
}

FRMArtRecCarga::~FRMArtRecCarga() = default;

QString FRMArtRecCarga::Muestro(RegistroItemRecepcion &registro, const QString &proveedor,
                                QWidget *padre)
{
    CodigoConsulta.clear();
    FRMArtRecCarga dialogo(registro, proveedor, padre);
    dialogo.exec();
    return CodigoConsulta;
}

bool FRMArtRecCarga::usaSeries() const
{
    return m_leido && m_articulo.NROSERIE() == QLatin1String("S") &&
           m_registro.DiferenciaPrecio != QLatin1String("S");
}

bool FRMArtRecCarga::leoArticulo()
{
    if (m_leido)
        return true;
    auto *articulo = control<QLineEdit>("TXTArticulo");
    QString codigo = articulo->text().trimmed();
    if (codigo.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Articulo Inexistente"), Dialogos::Icono::Critico,
                         windowTitle());
        return false;
    }
    if (!RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, true))
        return false;
    articulo->setText(codigo);
    auto *descripcion = control<QLineEdit>("TXTDescripcion");
    if (m_articulo.MODIFDESCR() != QLatin1String("S") || descripcion->text().trimmed().isEmpty())
        descripcion->setText(m_articulo.DESCRIP().trimmed());
    m_leido = true;
    m_grillaSeries->setEnabled(usaSeries());
    return true;
}

EfectoEnter FRMArtRecCarga::AlEnter(QWidget *control)
{
    if (control == m_grillaSeries || m_grillaSeries->isAncestorOf(control))
        return EfectoEnter::DelControl;
    if (control == this->control<QLineEdit>("TXTArticulo"))
        return leoArticulo() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (control == CMDAceptar) {
        Aceptar();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

std::optional<QString> FRMArtRecCarga::controlo()
{
    const QString titulo = windowTitle();
    const auto refuso = [&titulo](const QString &texto, const char *foco,
                                  Dialogos::Icono icono = Dialogos::Icono::Critico) {
        Dialogos::MsgBox(texto, icono, titulo);
        return std::optional<QString>(QLatin1String(foco));
    };
    if (!leoArticulo())
        return QStringLiteral("TXTArticulo");
    if (control<ComboMultiColumna>("COMDeposito")->Valor().trimmed().isEmpty())
        return refuso(QStringLiteral("Depósito Inexistente."), "COMDeposito",
                      Dialogos::Icono::Informacion);
    const double unidades = control<EditNumero>("TXTCantidad")->Valor();
    const double bultos = control<EditNumero>("TXTBultos")->Valor();
    const bool diferencia = m_registro.DiferenciaPrecio == QLatin1String("S");
    if (unidades != 0 && usaSeries()) {
        if (unidades > RegistroItemRecepcion::kSeries)
            return refuso(QStringLiteral("La Cantidad ingresada no puede superar el valor de 40."),
                          "TXTCantidad");
        if (CargaMovimiento::CuentoSeries(m_series) != int(unidades))
            return refuso(QStringLiteral("Números de serie Ingresados No coinciden con la "
                                         "cantidad."),
                          "TBLNumeroSerie");
    }
    if (unidades != 0 && !diferencia && !m_registro.ItemOrden.isEmpty()) {
        if (m_registro.Signo != QLatin1String("E") && bultos > m_registro.BultRecibidos)
            return refuso(QStringLiteral("Cantidad Excede Recibido de la Orden de Compra en: ") +
                              QString::number(bultos - m_registro.BultRecibidos),
                          "TXTBultos");
        const double pendiente = m_registro.BultPedidos - m_registro.BultRecibidos;
        if (m_registro.Signo == QLatin1String("E") && m_opciones.mid(7, 1) == QLatin1String("S") &&
            bultos > pendiente)
            return refuso(QStringLiteral("Cantidad Excede Pendiente de la Orden de Compra en: ") +
                              QString::number(bultos - pendiente),
                          "TXTBultos");
    }
    if (unidades != 0 && !diferencia && m_articulo.PARTIDA() == QLatin1String("S") &&
        control<QLineEdit>("TXTPartida")->text().trimmed().isEmpty())
        return QStringLiteral("TXTPartida");
    return std::nullopt;
}

void FRMArtRecCarga::Aceptar()
{
    if (!isEnabled())
        return;
    if (const std::optional<QString> foco = controlo()) {
        RutinasGenerales::DoyFoco(Control(*foco));
        return;
    }
    setEnabled(false);
    RegistroItemRecepcion &r = m_registro;
    r.Articulo = control<QLineEdit>("TXTArticulo")->text().trimmed();
    r.Descripcion = control<QLineEdit>("TXTDescripcion")->text().trimmed();
    r.Deposito = control<ComboMultiColumna>("COMDeposito")->Valor().trimmed();
    r.Bultos = control<EditNumero>("TXTBultos")->Valor();
    r.Cantidad = control<EditNumero>("TXTCantidad")->Valor();
    r.Precio = control<EditNumero>("TXTPrecio")->Valor();
    r.Descuento = float(control<EditNumero>("TXTDescuento")->Valor());
    r.Partida = control<QLineEdit>("TXTPartida")->text().trimmed();
    r.Cumplido =
        control<QCheckBox>("CHKCumplido")->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    // Packed in reading order, the blanks skipped.
    int k = 0;
    r.Series.fill(QString());
    r.VtoSeries.fill(QString());
    for (int s = 0; s < RegistroItemRecepcion::kSeries; ++s) {
        const int f = CargaMovimiento::FilaDeSlot(s);
        const int c = CargaMovimiento::ColumnaDeSlot(s);
        const QString serie = m_series(f, c).trimmed();
        if (serie.isEmpty())
            continue;
        r.Series[std::size_t(k)] = serie;
        r.VtoSeries[std::size_t(k)] = m_series(f, c + 1).trimmed();
        ++k;
    }
    CodigoConsulta = RegistroItemRecepcion::Aceptado;
    accept();
}
