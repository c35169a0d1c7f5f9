#pragma once

#include "CodigosOtrosSistemas.h"
#include "ListasTablas.h"

#include <QDialog>

#include <array>
#include <utility>

class ComboMultiColumna;
class EditTexto;
class QListWidget;
class QPushButton;
class QTabWidget;

// "Códigos Otros Sistemas": the voucher codes this system sends to another one and the other
// system's codes it receives, one tab each, over the list of the tab's rows. Position 2 of the
// user's barred operations of "TT" bars both saving and deleting.
class FRMCodigosOtrosSist final : public QDialog, public ListasTablas::Controles
{
    Q_OBJECT

public:
    explicit FRMCodigosOtrosSist(QWidget *parent = nullptr);

    QTabWidget *SSIndexTab1() const { return m_tabs; }
    ComboMultiColumna *COMCodigo(int i) const { return m_codigo[i]; }
    EditTexto *TXTCodigoOtroSist(int i) const { return m_otro[i]; }
    EditTexto *TXTDescripcion(int i) const { return m_descripcion[i]; }

    void LimpioDatos();
    void CargoLista();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    CodigosOtrosSistemas::Sentido sentido() const;
    void muestroFila(int fila);
    // The listed rows as the list routines take them.
    QList<std::pair<QString, QString>> listadas() const;
    // The list read again, showing the row of that key.
    void muestroClave(const QString &clave);
    void acepto();
    void elimino();

    std::array<ComboMultiColumna *, 2> m_codigo{};
    std::array<EditTexto *, 2> m_otro{};
    std::array<EditTexto *, 2> m_descripcion{};
    QList<CodigosOtrosSistemas::Fila> m_filas;
    QString m_bloqueos;
};
