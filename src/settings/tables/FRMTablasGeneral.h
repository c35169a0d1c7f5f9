#pragma once

#include <QWidget>

class EditNumero;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// "Tablas Generales": the coded table as it is stored. Families and their entries are created,
// changed and deleted (the numbering entries guarded), and the families ticked are printed in
// the "Listado Maestro de Tablas".
class FRMTablasGeneral final : public QWidget
{
    Q_OBJECT
public:
    explicit FRMTablasGeneral(QWidget *padre = nullptr);
    ~FRMTablasGeneral() override;

    void CargoTablas();
    void CargoArgumentos();
    void MarcoTablas(bool marcar);
    // The save and delete of the tab shown, as the buttons do them.
    void Acepto();
    void Elimino();

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void EligoTabla();
    void EligoArgumento();
    void Listo();
    int Largo() const;

    QString m_bloqueos;
    bool m_cancelar = false;
    QTabWidget *SSIndexTab1;
    QListWidget *LSTTablas;
    QLineEdit *TXTTabla;
    QLineEdit *TXTLongArgumento;
    QLineEdit *TXTDescripcion;
    QListWidget *LSTArgumentos;
    QLineEdit *TXTArgumento;
    QLineEdit *TXTFuncion;
    QLineEdit *TXTFuncion2;
    QListWidget *LSTLTablas;
    QPushButton *CMDAceptar;
    QPushButton *CMDEliminar;
    QPushButton *CMDCancelar;
};
