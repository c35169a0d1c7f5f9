/*
 * Edits the Datanet coding of banks in two linked grids over TABLAS: the banks, and the codes of
 * the bank selected. Moving to a bank fills its boxes, remembers the row as shown and reloads the
 * codes grid, which then does the same for its own row. Saves and deletes hand that remembered row
 * to the writer, so that a change made elsewhere to it is noticed, and afterwards reopen the grid
 * near the row touched. Entro loads the first lists; Grabo and Elimino act on the page that is
 * current. Copying a bank runs in a transaction of its own.
 */
#include "DatanetFondos.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "FuncionTablas.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasGeneralesControles.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A key is this prefix, three digits of bank and up to five characters of code. "SI791007....." is
// the row of bank 007 and holds its description; "SI79100712345" is its code 12345 and holds the
// extract. The SQL positions 6 and 9 and the mid(8) in Copio depend on these widths.
const QString kPrefijo = QStringLiteral("SI791");
const QString kPuntos = QStringLiteral(".....");
const QString kTitulo = QStringLiteral("Datanet");
const QString kDisenoBancos = QStringLiteral("Datanet");
const QString kDisenoCodigos = QStringLiteral("Datanet Items");

struct Columna
{
    QString titulo;
    QString campo;
    int ancho; // twips
};

// Columns are added in the order given, and the rest of the code reads them by index: 0 is the
// code, 1 the description or extract.
BrowseGrid *grilla(QWidget *padre, const QString &nombre, const std::vector<Columna> &columnas)
{
    auto *g = new BrowseGrid(padre);
    g->setObjectName(nombre);
    for (const Columna &k : columnas) {
        ColumnaGrilla c;
        c.Caption = k.titulo;
        c.DataField = k.campo;
        c.Width = k.ancho;
        g->AgregoColumna(c);
    }
    return g;
}

// The length limits follow the stored widths: 3 for the bank, 30 for its description, 5 for the
// code and 2 for the extract.
QLineEdit *caja(QWidget *padre, const QString &nombre, int largo)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setMaxLength(largo);
    return c;
}

// The row whose code is the first not less than the one given (the first for an empty code;
// none past the end).
void muevoA(BrowseGrid &g, int columna, const QString &codigo)
{
    // The comparison is of text, which agrees with numeric order for banks because they are padded
    // to three digits. With rows 003, 007 and 011, asking for 008 stops at 011; asking for 012
    // leaves the current row alone.
    for (int f = 0; f < g.CantidadFilas(); ++f)
        if (g.Texto(f, columna) >= codigo) {
            g.setFilaActual(f);
            return;
        }
}

// The failure of a statement of the tab's transaction, as the connection reported it.
QString textoError(const QString &operacion)
{
    return operacion + QLatin1Char('\n') + QString::number(Gestion().ErrNumber()) +
           QStringLiteral(" : ") + Gestion().ErrDescription();
}

void avisoError(const QString &operacion)
{
    Dialogos::MsgBox(textoError(operacion), Dialogos::Icono::Critico, kTitulo);
}

// The rows written in one transaction over those shown (when given); a failure is told as the
// operation's error, another workstation's change with the message that names the row.
bool escriboFilas(const QList<GrabacionFilas::Fila> &filas, const QString &operacion,
                  const std::optional<GrabacionFilas::Leidas> &leidas, const QString &registro,
                  bool &releer)
{
    // `releer` is an output: the callers start it at false and reopen their grid when it comes
    // back true, even though nothing was written.
    RutinasGenerales::LimpioParametros();
    // The error text is passed as a function because it reads the connection's last error, which
    // exists only once a statement has failed. Capturing `operacion` by reference is enough, since
    // the function is used during this call.
    return GrabacionFilas::Grabo(
        filas, kTitulo, [&operacion] { return textoError(operacion); }, leidas ? &*leidas : nullptr,
        registro, &releer);
}

QString nombreBanco(const QString &banco)
{
    return QStringLiteral("el banco ") + banco + QStringLiteral(" de ") + kTitulo;
}

} // namespace

DatanetFondos::DatanetFondos(QWidget *parent)
    : QWidget(parent), m_paginas(new QTabWidget(this)),
      m_codigo(caja(this, QStringLiteral("TXTDNCodigo"), 3)),
      m_descripcion(caja(this, QStringLiteral("TXTDNDesc"), 30)),
      m_datanet(caja(this, QStringLiteral("TXTDNDatanet"), 5)),
      m_extracto(caja(this, QStringLiteral("TXTDNExtracto"), 2)),
      m_etiquetaCodigo(new QLabel(this)), m_etiquetaDesc(new QLabel(this)),
      m_copiar(new QPushButton(QStringLiteral("&Copiar"), this))
{
    m_paginas->setObjectName(QStringLiteral("TABDatos"));
    m_etiquetaCodigo->setObjectName(QStringLiteral("LBLDNCodigo"));
    m_etiquetaDesc->setObjectName(QStringLiteral("LBLDNDesc"));
    m_copiar->setObjectName(QStringLiteral("CMDDatanet"));

    m_bancos.grilla =
        grilla(this, QStringLiteral("Tabla"),
               {{QStringLiteral("Código"), QStringLiteral("CODIGO"), 1000},
                {QStringLiteral("Descripción"), QStringLiteral("DESCRIPCION"), 4500}});
    m_codigos.grilla = grilla(this, QStringLiteral("TablaI"),
                              {{QStringLiteral("Datanet"), QStringLiteral("DATANET"), 1200},
                               {QStringLiteral("Extracto"), QStringLiteral("EXTRACTO"), 1200}});
    m_bancos.nombre = kDisenoBancos;
    m_codigos.nombre = kDisenoCodigos;
    // Every code part is a bound value: the bank typed never becomes part of a statement, and
    // a bank's prefix is exact, so that no wildcard or other bank's code reaches it.
    m_bancos.select = QStringLiteral("SELECT MID$(CLAVE,6,3) AS CODIGO, FUNCION AS DESCRIPCION "
                                     "FROM TABLAS ");
    // Only rows with the five dots in positions 9-13 are banks, so each bank is listed once
    // however many codes it has.
    m_bancos.where = QStringLiteral("WHERE LEFT$(CLAVE,5) = ? AND MID$(CLAVE,9,5) = ? ");
    m_bancos.valoresWhere = {QVariant(kPrefijo), QVariant(kPuntos)};
    m_bancos.orden = QStringLiteral(" ORDER BY MID$(CLAVE,6,3) ");
    m_codigos.select = QStringLiteral(" SELECT MID$(CLAVE,9,5) AS DATANET, "
                                      " MID$(FUNCION,1,2) AS EXTRACTO  FROM TABLAS ");
    m_codigos.orden = QStringLiteral(" ORDER BY MID$(CLAVE,9,5) ");
    // The grids must already have their columns here, since the stored layout is applied to them.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_bancos.grilla, kDisenoBancos);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_codigos.grilla, kDisenoCodigos);

    // The pages are created without a parent: addTab gives them to the tab widget, and their
    // layouts move the grids and boxes, first created under this widget, into them.
    auto *bancos = new QWidget;
    auto *columnaBancos = new QVBoxLayout(bancos);
    columnaBancos->addWidget(m_bancos.grilla, 1);
    auto *cajasBanco = new QFormLayout;
    cajasBanco->addRow(QStringLiteral("&Banco"), m_codigo);
    cajasBanco->addRow(QStringLiteral("&Descripción"), m_descripcion);
    columnaBancos->addLayout(cajasBanco);
    auto *filaCopiar = new QHBoxLayout;
    filaCopiar->addStretch();
    filaCopiar->addWidget(m_copiar);
    columnaBancos->addLayout(filaCopiar);

    auto *codigos = new QWidget;
    auto *columnaCodigos = new QVBoxLayout(codigos);
    auto *banco = new QHBoxLayout;
    banco->addWidget(new QLabel(QStringLiteral("Banco")));
    banco->addWidget(m_etiquetaCodigo);
    banco->addWidget(m_etiquetaDesc, 1);
    columnaCodigos->addLayout(banco);
    columnaCodigos->addWidget(m_codigos.grilla, 1);
    auto *cajasCodigo = new QFormLayout;
    cajasCodigo->addRow(QStringLiteral("&Datanet"), m_datanet);
    cajasCodigo->addRow(QStringLiteral("&Extracto"), m_extracto);
    columnaCodigos->addLayout(cajasCodigo);

    m_paginas->addTab(bancos, QStringLiteral("&Bancos"));
    m_paginas->addTab(codigos, QStringLiteral("&Códigos"));
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(m_paginas);

    m_bancos.conexion = ConexionGestionData.get();
    m_codigos.conexion = ConexionGestionData.get();
    // The banks grid has the toolkit's menu on a plain right click; the codes grid only with
    // Shift held.
    connect(m_bancos.grilla, &BrowseGrid::MenuPedido, this,
            [this](bool) { RutinasGrilla::ProcesoMenuGrilla(*window(), m_bancos); });
    connect(m_codigos.grilla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            RutinasGrilla::ProcesoMenuGrilla(*window(), m_codigos);
    });
    // Opening the codes page reads the codes again and starts at the first one.
    connect(m_paginas, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 1)
            HabilitaGrillaI(QString());
    });
    connect(m_copiar, &QPushButton::clicked, this, [this] { Copio(); });
    // The filter goes on the inner views, which receive the keys; eventFilter compares against
    // these same two objects.
    m_bancos.grilla->Vista()->installEventFilter(this);
    m_codigos.grilla->Vista()->installEventFilter(this);
}

DatanetFondos::~DatanetFondos() = default;

void DatanetFondos::Entro()
{
    // The codes page is disabled before the banks are loaded, because cambioBanco enables it again
    // when there is a bank. In the opposite order it would stay closed with banks listed.
    m_paginas->setTabEnabled(0, true);
    m_paginas->setTabEnabled(1, false);
    HabilitaGrilla(QString());
    m_paginas->setCurrentIndex(0);
}

// Reopens the banks and stands on `banco` or the next one after it, which is how the list keeps
// its place after a save or a delete. An empty code goes to the first row.
void DatanetFondos::HabilitaGrilla(const QString &banco)
{
    if (m_bancos.conexion == nullptr)
        return;
    // Opening and positioning can each change the current row. The flag silences the row handler
    // meanwhile, so the boxes and the codes are loaded once, by the explicit call at the end.
    m_moviendo = true;
    RutinasGrilla::AbroGrilla(*window(), m_bancos);
    muevoA(*m_bancos.grilla, 0, banco);
    m_moviendo = false;
    // The selection model is asked for again after each opening, so the earlier connection is
    // dropped first; otherwise one row change could run cambioBanco several times.
    disconnect(m_filaBanco);
    if (QItemSelectionModel *s = m_bancos.grilla->Vista()->selectionModel())
        m_filaBanco = connect(s, &QItemSelectionModel::currentRowChanged, this, [this] {
            if (!m_moviendo)
                cambioBanco();
        });
    // Called even when the list is empty, so that the boxes, the labels and the remembered row are
    // emptied too.
    cambioBanco();
}

// The same sequence as HabilitaGrilla, one level down: the filter is rebuilt from the bank row
// that is current, so the banks grid must be positioned before this runs.
void DatanetFondos::HabilitaGrillaI(const QString &datanet)
{
    if (m_codigos.conexion == nullptr)
        return;
    const QString banco = bancoActual();
    if (banco.isEmpty()) {
        m_codigos.where = QStringLiteral(" WHERE CLAVE = '' ");
        // This condition has no placeholders, so the values left from an earlier bank must go.
        m_codigos.valoresWhere.clear();
    } else {
        // For bank 007 the values are "SI791007" and "SI791007.....": every row of the bank except
        // its own description row.
        m_codigos.where = QStringLiteral(" WHERE LEFT$(CLAVE,8) = ? AND NOT CLAVE = ? ");
        m_codigos.valoresWhere = {QVariant(kPrefijo + banco), QVariant(kPrefijo + banco + kPuntos)};
    }
    m_moviendo = true;
    RutinasGrilla::AbroGrilla(*window(), m_codigos);
    muevoA(*m_codigos.grilla, 0, datanet);
    m_moviendo = false;
    disconnect(m_filaCodigo);
    if (QItemSelectionModel *s = m_codigos.grilla->Vista()->selectionModel())
        m_filaCodigo = connect(s, &QItemSelectionModel::currentRowChanged, this, [this] {
            if (!m_moviendo)
                cambioCodigo();
        });
    cambioCodigo();
}

QString DatanetFondos::bancoActual() const
{
    const BrowseGrid &g = *m_bancos.grilla;
    return g.CantidadFilas() == 0 ? QString() : g.Texto(g.FilaActual(), 0).trimmed();
}

QString DatanetFondos::datanetActual() const
{
    const BrowseGrid &g = *m_codigos.grilla;
    return g.CantidadFilas() == 0 ? QString() : g.Texto(g.FilaActual(), 0).trimmed();
}

void DatanetFondos::cambioBanco()
{
    const BrowseGrid &g = *m_bancos.grilla;
    const bool conFilas = g.CantidadFilas() > 0;
    const QString codigo = conFilas ? g.Texto(g.FilaActual(), 0).trimmed() : QString();
    const QString descripcion = conFilas ? g.Texto(g.FilaActual(), 1).trimmed() : QString();
    m_codigo->setText(codigo);
    m_descripcion->setText(descripcion);
    // The row as shown is what a later save or delete is checked against. It is taken from the
    // grid and not from the boxes, which the user may edit. Without rows the pair stays empty and
    // matches no key.
    m_bancoMostrado = conFilas ? std::pair{kPrefijo + codigo + kPuntos, descripcion}
                               : std::pair<QString, QString>{};
    m_etiquetaCodigo->setText(codigo);
    m_etiquetaDesc->setText(descripcion);
    // Codes hang from a bank, so their page is open only while there is one.
    m_paginas->setTabEnabled(1, conFilas);
    HabilitaGrillaI(QString());
}

void DatanetFondos::cambioCodigo()
{
    const BrowseGrid &g = *m_codigos.grilla;
    const QString datanet = datanetActual();
    // The row is read only when there is a code, since an empty grid has no valid current row.
    const QString extracto = datanet.isEmpty() ? QString() : g.Texto(g.FilaActual(), 1).trimmed();
    m_datanet->setText(datanet);
    m_extracto->setText(extracto);
    // Bank and code are joined as graboCodigo joins them, so that both keys compare equal while
    // neither has been retyped.
    m_codigoMostrado = datanet.isEmpty() ? std::pair<QString, QString>{}
                                         : std::pair{kPrefijo + bancoActual() + datanet, extracto};
}

std::optional<GrabacionFilas::Leidas>
DatanetFondos::comoSeMostro(const std::pair<QString, QString> &fila, const QString &clave) const
{
    // A bank or code typed in place of the one shown was read as missing: one that another
    // workstation made meanwhile, or one the window never showed, is not written over.
    const bool mostrada = !fila.first.isEmpty() && Dialecto::SinBlancosFinales(fila.first) == clave;
    // An empty text stands for a missing row. With 007 shown and 008 typed, the keys differ and
    // 008 is expected not to exist. When they match, the text is padded to the 100 characters of a
    // whole FUNCION.
    return GrabacionFilas::Leidas{
        {clave, mostrada ? RutinasPemrin::CompletoEspacios(fila.second, 100) : QString()}};
}

QString DatanetFondos::bancoDeCaja()
{
    const QString banco = m_codigo->text().trimmed();
    if (banco.isEmpty())
        return {};
    if (!FuncionTablas::SoloDigitos(banco)) {
        Dialogos::MsgBox(QStringLiteral("El código de banco debe tener sólo dígitos."),
                         Dialogos::Icono::Exclamacion, kTitulo);
        RutinasGenerales::DoyFoco(m_codigo);
        return {};
    }
    // "7" becomes "007", and the box is rewritten so that the user sees the code actually used. An
    // empty return means stop: silently for an empty box, after a message for anything but digits.
    const QString codigo = banco.rightJustified(3, QLatin1Char('0')).right(3);
    m_codigo->setText(codigo);
    return codigo;
}

bool DatanetFondos::Grabo()
{
    return m_paginas->currentIndex() == 1 ? graboCodigo() : graboBanco();
}

bool DatanetFondos::graboBanco()
{
    const QString banco = bancoDeCaja();
    if (banco.isEmpty())
        return false;
    const QString clave = kPrefijo + banco + kPuntos;
    bool releer = false;
    // The stored row is read just before writing to choose the operation, while comoSeMostro
    // supplies what the user saw. The two can differ when another workstation has acted in
    // between. The range 1-30 matches the cut of the description.
    if (!escriboFilas({{GrabacionFilas::OperacionPara(RutinasPemrin::LeoFuncionTablas(clave)),
                        clave,
                        m_descripcion->text().trimmed().left(30),
                        {},
                        {},
                        {{1, 30}}}},
                      QStringLiteral("Error al Grabar Banco"), comoSeMostro(m_bancoMostrado, clave),
                      nombreBanco(banco), releer)) {
        // A refused save normally leaves the boxes as typed; reopening the grid replaces them with
        // the stored values, so it happens only when the user asked for it.
        if (releer)
            HabilitaGrilla(banco);
        return false;
    }
    HabilitaGrilla(banco);
    return true;
}

bool DatanetFondos::graboCodigo()
{
    const QString banco = bancoDeCaja();
    if (banco.isEmpty())
        return false;
    QString datanet = m_datanet->text().trimmed();
    // Short codes are filled with zeros to three characters: "5" becomes "005", while "1234" and
    // "12345" stay as typed. Codes need not be digits.
    if (datanet.size() < 3)
        datanet = datanet.rightJustified(3, QLatin1Char('0'));
    m_datanet->setText(datanet);
    // The dots are the bank row's own key: as a code they would overwrite its description.
    if (datanet == kPuntos) {
        Dialogos::MsgBox(QStringLiteral("El código Datanet ") + kPuntos +
                             QStringLiteral(" está reservado para la fila del banco."),
                         Dialogos::Icono::Exclamacion, kTitulo);
        RutinasGenerales::DoyFoco(m_datanet);
        return false;
    }
    const QString clave = kPrefijo + banco + datanet;
    bool releer = false;
    if (!escriboFilas(
            {{GrabacionFilas::OperacionPara(RutinasPemrin::LeoFuncionTablas(clave)),
              clave,
              m_extracto->text().trimmed().left(2),
              {},
              {},
              {{1, 2}}}},
            QStringLiteral("Error al Grabar Item Datanet"), comoSeMostro(m_codigoMostrado, clave),
            QStringLiteral("el código ") + datanet + QStringLiteral(" del ") + nombreBanco(banco),
            releer)) {
        if (releer)
            HabilitaGrillaI(datanet);
        return false;
    }
    // Only the codes grid is reopened; going through HabilitaGrilla would reload the banks and
    // return to the first code.
    HabilitaGrillaI(datanet);
    return true;
}

bool DatanetFondos::Elimino()
{
    return m_paginas->currentIndex() == 1 ? ProcesarI() : Procesar();
}

bool DatanetFondos::Procesar()
{
    const QString banco = bancoActual();
    if (banco.isEmpty())
        return false;
    // The lambda gives every outcome, a "No" included, the same exit, so that focus returns to the
    // grid after the dialogs.
    const bool hecho = [&] {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar toda la codificación "
                                            "para el banco ") +
                                 m_codigo->text() + QLatin1Char('?'),
                             Dialogos::Icono::Informacion, kTitulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return false;
        Sistema::RelojDeArena reloj;
        // The bank's row only while it is as shown; its codes go with it whatever they hold,
        // as the user asked for the bank's whole coding, which this page does not show.
        const QString fila = kPrefijo + banco + kPuntos;
        bool releer = false;
        // The order matters: the bank's own row goes first, checked against what was shown, and
        // then everything under its prefix. Both belong to one transaction, so a refusal on the
        // first leaves the codes untouched.
        const bool eliminado = escriboFilas(
            {{QStringLiteral("D"), fila, {}}, {QStringLiteral("L"), kPrefijo + banco, {}}},
            QStringLiteral("Error al Eliminar Codificación de Banco"),
            comoSeMostro(m_bancoMostrado, fila), nombreBanco(banco), releer);
        // The deleted bank is still a good position: with 003, 007 and 011, removing 007 lands on
        // 011.
        if (eliminado || releer)
            HabilitaGrilla(banco);
        return eliminado;
    }();
    m_bancos.grilla->setFocus();
    return hecho;
}

bool DatanetFondos::ProcesarI()
{
    const QString datanet = datanetActual();
    if (datanet.isEmpty())
        return false;
    // The bank as the save keys it, so that a bank typed without its zeros reaches its row.
    const QString banco = bancoDeCaja();
    if (banco.isEmpty())
        return false;
    // Wrapped as in Procesar, so that each answer ends with the focus on the codes grid.
    const bool hecho = [&] {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el item Datanet?"),
                             Dialogos::Icono::Informacion, kTitulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return false;
        const QString fila = kPrefijo + banco + datanet;
        bool releer = false;
        const bool eliminado = escriboFilas(
            {{QStringLiteral("D"), fila, {}}}, QStringLiteral("Error al Eliminar Item Datanet"),
            comoSeMostro(m_codigoMostrado, fila),
            QStringLiteral("el código ") + datanet + QStringLiteral(" del ") + nombreBanco(banco),
            releer);
        if (eliminado || releer)
            HabilitaGrillaI(datanet);
        return eliminado;
    }();
    m_codigos.grilla->setFocus();
    return hecho;
}

// Copies the bank selected in the grid to the bank typed in the box: the source is the current
// row, the destination and its description come from the boxes. Moving to another row refills the
// boxes, so the destination has to be typed after choosing the source.
bool DatanetFondos::Copio()
{
    const QString origen = bancoActual();
    if (origen.isEmpty())
        return false;
    const QString destino = bancoDeCaja();
    if (destino.isEmpty())
        return false;
    // Copying a bank onto itself would delete its codes before reading them.
    if (destino == origen) {
        Dialogos::MsgBox(QStringLiteral("El banco ") + destino +
                             QStringLiteral(" es el de origen: elija otro código de destino."),
                         Dialogos::Icono::Exclamacion, kTitulo);
        return false;
    }
    // The question is asked only when the destination already has a description row, and No is the
    // default answer.
    if (!RutinasPemrin::LeoFuncionTablas(kPrefijo + destino + kPuntos).isEmpty() &&
        Dialogos::MsgBox(QStringLiteral("Reemplaza la codificación para el banco ") + destino +
                             QLatin1Char('?'),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    const QString operacion = QStringLiteral("Error Copiando codificación de Datanet");
    Transaccion transaccion(Gestion());
    RutinasGenerales::LimpioParametros();
    // The destination is emptied first, so that the inserts meet no old keys and none of its
    // former codes survive. The && skips the insert when the deletion fails.
    bool ok = RutinasDorsel::GraboTablas(QStringLiteral("L"), kPrefijo + destino, {}) &&
              RutinasDorsel::GraboTablas(QStringLiteral("I"), kPrefijo + destino + kPuntos,
                                         m_descripcion->text().trimmed().left(30));
    if (ok) {
        Recordset rst;
        RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), kPrefijo + origen);
        for (; ok && !rst.Eof(); rst.MoveNext()) {
            // Skips "SI791" and the three digits of the bank: "SI79100712345" leaves "12345".
            const QString datanet = rst.Texto(QStringLiteral("CLAVE")).mid(8);
            // The destination's bank row has just been inserted with the description typed;
            // copying the source's would insert the same key twice.
            if (datanet == kPuntos)
                continue;
            // The first failure ends the loop through `ok`, and the rollback then undoes the
            // deletion as well, so a partial copy is never kept.
            ok = RutinasDorsel::GraboTablas(QStringLiteral("I"), kPrefijo + destino + datanet,
                                            rst.Texto(QStringLiteral("FUNCION")).left(2));
        }
    }
    if (!ok || !transaccion.commit()) {
        // The message is built before the rollback, while the connection still reports the
        // statement that failed.
        avisoError(operacion);
        transaccion.rollback();
        return false;
    }
    HabilitaGrilla(destino);
    return true;
}

// On the codes page cancelling means going back to the banks, and true says it was dealt with
// here. On the banks page nothing is done and false is returned.
bool DatanetFondos::Cancelo()
{
    if (m_paginas->currentIndex() != 1)
        return false;
    m_paginas->setCurrentIndex(0);
    return true;
}

bool DatanetFondos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Delete &&
        (objeto == m_bancos.grilla->Vista() || objeto == m_codigos.grilla->Vista())) {
        // The grid that has the key decides what is deleted, not the current page as in Elimino.
        // The event is consumed whatever the user answers, so the view does not act on the key as
        // well.
        if (objeto == m_bancos.grilla->Vista())
            Procesar();
        else
            ProcesarI();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
