#include "FRMArtRecCarga.h"

#include "CargaMovimiento.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselImpuestos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "Sistema.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;

constexpr int kFilasSeries = RegistroItemRecepcion::kSeries / 2;

Campos::Campo campo(const char *nombre, const char *etiqueta, Tipo tipo, bool alLado = false,
                    int largo = 0, const char *marco = "")
{
    Campos::Campo c = Campos::Abierto(nombre, etiqueta, tipo, "", largo, alLado);
    c.marco = QString::fromUtf8(marco);
    return c;
}

constexpr const char *kCargaAutomatica = "Car&ga Automática";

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
        campo("TXTSerie", "Número", Tipo::Texto, false, 15, kCargaAutomatica),
        campo("TXTFechaVto", "Vencimiento", Tipo::Fecha, true, 0, kCargaAutomatica),
        campo("CMDEjecutar", "Pega&r", Tipo::Boton, true, 0, kCargaAutomatica),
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
    auto *ejecutar = control<QPushButton>("CMDEjecutar");
    GrillasItem::ConectoCargaAutomatica(*control<QLineEdit>("TXTSerie"), *ejecutar);
    connect(ejecutar, &QPushButton::clicked, this, [this] { Ejecutar(); });
    control<EditNumero>("TXTPrecio")->installEventFilter(this);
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
    {
        QString nombre, funcion;
        double porBulto = 0;
        RutinasSarvel::LeoPresentacion(r.Presentacion, nombre, porBulto, false, funcion);
        m_seriePorBulto = funcion.mid(30, 1) == QLatin1String("S");
    }
    if (!r.Articulo.isEmpty()) {
        // The article of a line already entered stays.
        m_leido = m_articulo.Leer(r.Articulo);
        control<QLineEdit>("TXTArticulo")->setEnabled(false);
        if (m_leido)
            leoImpuestos();
    }
    m_grillaSeries->setEnabled(usaSeries());
    m_campos->Marco(QString::fromUtf8(kCargaAutomatica))->setEnabled(usaSeries());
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
    leoImpuestos();
    m_grillaSeries->setEnabled(usaSeries());
    m_campos->Marco(QString::fromUtf8(kCargaAutomatica))->setEnabled(usaSeries());
    return true;
}

void FRMArtRecCarga::leoImpuestos()
{
    m_letras = {};
    m_tasas = {};
    QString caracter18, funcion;
    RutinasSarvel::LeoImpuesto(QStringLiteral("A") + m_articulo.IMPUESTOS().trimmed(), caracter18,
                               m_letras, m_tasas, false, funcion);
}

bool FRMArtRecCarga::barrada(int posicion) const
{
    return m_opciones.mid(posicion - 1, 1) == QLatin1String("S");
}

double FRMArtRecCarga::redondeo(double precio) const
{
    const RutinasGenerales::DecimalesEmpresa decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    return m_registro.Moneda == QLatin1String("L")
               ? RutinasDorsel::RedondeoPrecios(precio, decimales)
               : RutinasDorsel::RedondeoPreciosME(precio, decimales);
}

double FRMArtRecCarga::convierto(const QString &direccion, double precio) const
{
    const auto &tasas = m_tasas[RutinasDorsel::kColumnaArticulo];
    return RutinasDorsel::ConviertoPrecioImpuestos(DatosGenerales.PAIS, direccion, precio,
                                                   m_articulo.INTERNOFIJO().trimmed(), 0, tasas[1],
                                                   tasas[2], tasas[3]);
}

void FRMArtRecCarga::propongoPrecio()
{
    const double ultimo =
        m_registro.Moneda == QLatin1String("L") ? m_articulo.PRULTCPAML() : m_articulo.PRULTCPAME();
    double precio = ultimo * (1 + double(m_registro.PorcentajePrecio) / 100);
    if (DatosGenerales.PAIS == QLatin1String("P") && m_registro.PreciosConIva == QLatin1String("S"))
        precio = convierto(QStringLiteral("P"), precio);
    control<EditNumero>("TXTPrecio")->setValor(redondeo(precio));
}

QString FRMArtRecCarga::focoCantidad() const
{
    if (Control(QStringLiteral("TXTBultos"))->isEnabled())
        return QStringLiteral("TXTBultos");
    return QStringLiteral("TXTCantidad");
}

void FRMArtRecCarga::Ejecutar()
{
    GrillasItem::CargaAutomatica(
        *control<QLineEdit>("TXTSerie"), *control<QPushButton>("CMDEjecutar"),
        *control<EditFecha>("TXTFechaVto"), *m_grillaSeries, m_series, *CMDAceptar,
        m_seriePorBulto ? control<EditNumero>("TXTBultos")->Valor()
                        : control<EditNumero>("TXTCantidad")->Valor());
}

bool FRMArtRecCarga::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && objeto == Control(QStringLiteral("TXTPrecio")) &&
        static_cast<QKeyEvent *>(evento)->text() == QLatin1String("I")) {
        auto *precio = control<EditNumero>("TXTPrecio");
        precio->setValor(redondeo(convierto(QStringLiteral("S"), precio->Valor())));
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

EfectoEnter FRMArtRecCarga::AlEnter(QWidget *control)
{
    if (control == m_grillaSeries || m_grillaSeries->isAncestorOf(control))
        return EfectoEnter::DelControl;
    if (control == this->control<QLineEdit>("TXTArticulo")) {
        const bool nuevo = !m_leido;
        if (!leoArticulo())
            return EfectoEnter::Queda;
        // An invoice received barred leaves price, discount and internal tax at 0.
        if (nuevo && !barrada(13))
            propongoPrecio();
        return EfectoEnter::Siguiente;
    }
    if (control == CMDAceptar) {
        Aceptar();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

std::optional<QString> FRMArtRecCarga::controlo()
{
    const QString titulo = windowTitle();
    const auto refuso = [&titulo](const QString &texto, const QString &foco,
                                  Dialogos::Icono icono = Dialogos::Icono::Critico) {
        Dialogos::MsgBox(texto, icono, titulo);
        return std::optional<QString>(foco);
    };
    if (!leoArticulo())
        return QStringLiteral("TXTArticulo");
    if (control<ComboMultiColumna>("COMDeposito")->Valor().trimmed().isEmpty())
        return refuso(QStringLiteral("Depósito Inexistente."), QStringLiteral("COMDeposito"),
                      Dialogos::Icono::Informacion);
    const double unidades = control<EditNumero>("TXTCantidad")->Valor();
    const double bultos = control<EditNumero>("TXTBultos")->Valor();
    const bool diferencia = m_registro.DiferenciaPrecio == QLatin1String("S");
    if (unidades != 0 && usaSeries()) {
        const double n = m_seriePorBulto ? bultos : unidades;
        if (n > RegistroItemRecepcion::kSeries)
            return refuso(QStringLiteral("La Cantidad ingresada no puede superar el valor de 40."),
                          focoCantidad());
        if (CargaMovimiento::CuentoSeries(m_series) != n)
            return refuso(QStringLiteral("Números de serie Ingresados No coinciden con la "
                                         "cantidad."),
                          QStringLiteral("TBLNumeroSerie"));
    }
    if (unidades != 0 && !diferencia) {
        const bool entrada = m_registro.Signo == QLatin1String("E");
        if (!m_registro.ItemOrden.isEmpty()) {
            if (!entrada && bultos > m_registro.BultRecibidos)
                return refuso(
                    QStringLiteral("Cantidad Excede Recibido de la Orden de Compra en: ") +
                        QString::number(bultos - m_registro.BultRecibidos),
                    focoCantidad());
            const RutinasGenerales::DecimalesEmpresa decimales =
                RutinasGenerales::DecimalesDeLaEmpresa();
            double pendiente = RutinasDorsel::RedondeoCantidades(
                m_registro.BultPedidos - m_registro.BultRecibidos, decimales);
            // This installation keeps on each article, in percent, how much more than ordered
            // it takes in.
            if (DatosGenerales.NMOD.trimmed() == QLatin1String("WIMK"))
                pendiente = RutinasDorsel::RedondeoCantidades(
                    pendiente * (100 + m_articulo.AUXILIAR3().trimmed().toDouble()) / 100,
                    decimales);
            if (entrada && barrada(8) && bultos > pendiente)
                return refuso(
                    QStringLiteral("Cantidad Excede Pendiente de la Orden de Compra en: ") +
                        QString::number(bultos - pendiente),
                    focoCantidad());
        }
        // A return takes the units out of the deposit: they must be there.
        if (!entrada && !RutinasDorsel::ControloStockDisponible(
                            QStringLiteral("R"), m_articulo,
                            control<ComboMultiColumna>("COMDeposito")->Valor().trimmed(), {}, {},
                            -1, unidades, DatosGenerales.VariosPPP, DatosGenerales.StockFact,
                            QStringLiteral("N"), QStringLiteral("N")))
            return focoCantidad();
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
