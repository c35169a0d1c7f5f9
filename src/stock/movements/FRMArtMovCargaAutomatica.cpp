#include "FRMArtMovCargaAutomatica.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "EmpresaActual.h"
#include "RestriccionesUsuarios.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasCombos.h"

#include <QFormLayout>

#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace CargaAutomaticaMovimiento;

const char *const kRotulosCarga[kCampos] = {
    "Artículo",    "Depósito Entrada", "Depósito Salida", "Presentación", "Valorización",
    "Origen",      "Aduana",           "Despacho",        "Partida",      "Precio M.L.",
    "Precio M.E.", "Bultos",           "Unidades"};

} // namespace

FRMArtMovCargaAutomatica::FRMArtMovCargaAutomatica(const QString &clase,
                                                   const QString &depositoEntrada,
                                                   const QString &depositoSalida,
                                                   const QString &valorizacion, QWidget *padre)
    : QDialog(padre), m_clase(clase), TXTArchivo(new QLineEdit),
      CMDExaminar(new QPushButton(QStringLiteral("...."))), TXTDesdeFila(new QLineEdit),
      TXTHastaFila(new QLineEdit), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMArtMovCargaAutomatica"));
    setWindowTitle(QStringLiteral("Alta Automática de Items de Movimientos de Artículos"));
    TXTArchivo->setObjectName(QStringLiteral("TXTArchivo"));
    TXTDesdeFila->setObjectName(QStringLiteral("TXTDesdeFila"));
    TXTHastaFila->setObjectName(QStringLiteral("TXTHastaFila"));
    CMDExaminar->setObjectName(QStringLiteral("CMDExaminar"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    for (QPushButton *b : {CMDExaminar, CMDAceptar, CMDCancelar})
        b->setAutoDefault(false);

    auto *archivo = new QHBoxLayout;
    auto *rotulo = new QLabel(clase == QLatin1String("E") ? QStringLiteral("A&rchivo Excel")
                                                          : QStringLiteral("A&rchivo de Texto"));
    rotulo->setBuddy(TXTArchivo);
    archivo->addWidget(rotulo);
    archivo->addWidget(TXTArchivo);
    archivo->addWidget(CMDExaminar);
    auto *grilla = new QGridLayout;
    for (int i = 0; i < kCampos; ++i) {
        auto *c = new ComboMultiColumna;
        c->setObjectName(QStringLiteral("COMColumna%1").arg(i));
        c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0); // the letter is the value
        c->setColumnasVisibles(1);
        if (i >= Presentacion)
            c->AddItem(QStringLiteral("No Informado; "));
        for (int n = 0; n < 26; ++n) {
            const QChar letra(QLatin1Char(char('A' + n)));
            c->AddItem(QStringLiteral("Columna ") +
                       (m_clase == QLatin1String("E") ? QString(letra) : QString::number(n + 1)) +
                       QLatin1Char(';') + letra);
        }
        if (i >= DepositoEntrada && i <= Aduana)
            c->AddItem(QStringLiteral("Valor Fijo;@"));
        COMColumna[std::size_t(i)] = c;
        grilla->addWidget(new QLabel(QString::fromUtf8(kRotulosCarga[i])), i, 0);
        grilla->addWidget(c, i, 1);
    }
    for (int i = 0; i < kFijos; ++i) {
        auto *c = new ComboMultiColumna;
        c->setObjectName(QStringLiteral("COMValorFijo%1").arg(i));
        c->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
        COMValorFijo[std::size_t(i)] = c;
        grilla->addWidget(c, i + 1, 2);
    }
    for (int i : {0, 1}) {
        RutinasDorsel::CargoComboTablas(*COMValorFijo[std::size_t(i)], QStringLiteral("15"), 2, 15,
                                        QStringLiteral("DMOV"));
        RutinasDorsel::QuitoItemsRestringidos(*COMValorFijo[std::size_t(i)], QStringLiteral("D"),
                                              2);
    }
    RutinasDorsel::CargoComboTablas(*COMValorFijo[2], QStringLiteral("01"), 2, 15, QString());
    for (const char *v : {"B;PPP M.Local", "C;PPP M.Extranjera", "D;Ultima Compra M.Local",
                          "E;Ultima Compra M.Extranjera", "F;Precio de Reposición",
                          "G;Precio Standard"})
        COMValorFijo[3]->AddItem(QString::fromUtf8(v));
    RutinasSarvel::CargoComboListas(*COMValorFijo[3]);
    RutinasDorsel::CargoComboTablas(*COMValorFijo[4], QStringLiteral("10"), 2, 20, QString());
    RutinasDorsel::CargoComboTablas(*COMValorFijo[5], QStringLiteral("06"), 2, 30, QString());
    auto *filas = new QHBoxLayout;
    filas->addWidget(new QLabel(QStringLiteral("Filas Desde")));
    filas->addWidget(TXTDesdeFila);
    filas->addWidget(new QLabel(QStringLiteral("Hasta")));
    filas->addWidget(TXTHastaFila);
    auto *botones = FilaALaDerecha({CMDAceptar, CMDCancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(archivo);
    todo->addLayout(grilla);
    todo->addLayout(filas);
    todo->addLayout(botones);
    RutinasGenerales::InicializoFormulario(this);

    // The remembered choices (a first load proposes the usual layout), then the movement's
    // deposits and valuation for every item.
    Eleccion recordada = Recordada();
    if (std::all_of(recordada.columnas.begin(), recordada.columnas.end(),
                    [](const QString &c) { return c.isEmpty(); }))
        for (const auto &[campo, letra] :
             {std::pair{Articulo, "A"}, std::pair{DepositoEntrada, "B"},
              std::pair{DepositoSalida, "C"}, std::pair{PrecioML, "C"}, std::pair{PrecioME, "D"},
              std::pair{Bultos, "E"}, std::pair{Unidades, "F"}})
            recordada.columnas[std::size_t(campo)] = QLatin1String(letra);
    for (int i = 0; i < kCampos; ++i)
        COMColumna[std::size_t(i)]->setValor(recordada.columnas[std::size_t(i)].isEmpty() &&
                                                     i >= Presentacion
                                                 ? QStringLiteral(" ")
                                                 : recordada.columnas[std::size_t(i)]);
    TXTDesdeFila->setText(recordada.desde);
    TXTHastaFila->setText(recordada.hasta);
    const auto fijo = [this](int campo, const QString &valor) {
        if (valor.trimmed().isEmpty())
            return;
        COMColumna[std::size_t(campo)]->setValor(QStringLiteral("@"));
        COMValorFijo[std::size_t(campo - 1)]->setValor(valor.trimmed());
        COMColumna[std::size_t(campo)]->setEnabled(false);
    };
    fijo(DepositoEntrada, depositoEntrada);
    fijo(DepositoSalida, depositoSalida);
    if (!valorizacion.trimmed().isEmpty()) {
        COMColumna[Valorizacion]->setValor(QStringLiteral("@"));
        COMValorFijo[3]->setValor(valorizacion.trimmed());
        COMColumna[PrecioML]->setValor(QStringLiteral(" "));
        COMColumna[PrecioME]->setValor(QStringLiteral(" "));
    }
    for (int i = DepositoEntrada; i <= Aduana; ++i) {
        habilitoFijo(i);
        connect(COMColumna[std::size_t(i)], &QComboBox::currentIndexChanged, this,
                [this, i] { habilitoFijo(i); });
    }
    connect(CMDExaminar, &QPushButton::clicked, this, [this] {
        const QString filtro = m_clase == QLatin1String("E")
                                   ? QStringLiteral("Archivos *.XLS|*.XLS;*.XLSX")
                                   : QStringLiteral("Archivos *.TXT|*.TXT");
        if (RutinasGenerales::ElijoArchivo(QStringLiteral("A"), *TXTArchivo, DirectorioEmpresaActual,
                                           filtro))
            CMDAceptar->setFocus();
    });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMArtMovCargaAutomatica::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        m_aceptado = false;
        hide();
    });
}

QWidget *FRMArtMovCargaAutomatica::Control(const QString &nombre) const
{
    return findChild<QWidget *>(nombre);
}

void FRMArtMovCargaAutomatica::habilitoFijo(int campo)
{
    COMValorFijo[std::size_t(campo - 1)]->setEnabled(COMColumna[std::size_t(campo)]->Valor() ==
                                                     QLatin1String("@"));
}

Eleccion FRMArtMovCargaAutomatica::eleccion() const
{
    Eleccion e;
    e.archivo = TXTArchivo->text().trimmed();
    for (int i = 0; i < kCampos; ++i)
        e.columnas[std::size_t(i)] = COMColumna[std::size_t(i)]->Valor().trimmed();
    for (int i = 0; i < kFijos; ++i)
        e.fijos[std::size_t(i)] = COMValorFijo[std::size_t(i)]->Valor().trimmed();
    e.desde = TXTDesdeFila->text().trimmed();
    e.hasta = TXTHastaFila->text().trimmed();
    return e;
}

void FRMArtMovCargaAutomatica::Acepto()
{
    const QString foco = ControloEleccion(eleccion(), windowTitle());
    if (!foco.isEmpty()) {
        if (QWidget *w = Control(foco))
            w->setFocus();
        return;
    }
    m_aceptado = true;
    hide();
}

bool FRMArtMovCargaAutomatica::Mostrar(Eleccion &e)
{
    m_aceptado = false;
    exec();
    e = eleccion();
    if (m_aceptado)
        Recuerdo(e);
    return m_aceptado;
}

void FRMArtMovCargaAutomatica::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}
